#include "customizedfilterpanel.h"

#include "customfilterdrcprocessor.h"
#include "customslidermappings.h"
#include "impulseresponsetest.h"
#include "insetwidgetitem.h"
#include "itemeventcombobox.h"
#include "numbertext.h"
#include "samplingrates.h"
#include "templateloader.h"

#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSlider>

#include <array>
#include <utility>

using EntryNames = ConfigurationEntries::EntryNames;
using namespace customsliders;

namespace {

constexpr Qt::Alignment north = Qt::AlignTop | Qt::AlignHCenter;
constexpr Qt::Alignment south = Qt::AlignBottom | Qt::AlignHCenter;
constexpr Qt::Alignment west = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment centre = Qt::AlignCenter;

// The length a horizontal slider of the platform's default kind asks for; Qt's own default
// (about 84 pixels) makes the sliders too short to set a percentage by mouse.
constexpr int sliderLength = 200;

} // namespace

CustomizedFilterPanel::CustomizedFilterPanel(Options& options) : options(options) {
    initialize();
    configEntries = std::make_shared<ConfigurationEntries>();
    // The first entry added selects itself, which loads the soft preset of 44100 and tests
    // the impulse responses.
    initializeSamplingRates(*getCboSamplingRate());
    getSldLowFrequencyStrength()->setValue(0);
    getSldMidFrequencyStrength()->setValue(0);
    getSldHighFrequencyStrength()->setValue(0);
    getSldLowFrequencyPreEchoControlStrength()->setValue(0);
    // Away and back again: two item events each, so the soft preset of 44100 is loaded
    // again whenever the template row is usable at one of them.
    getCboSamplingRate()->setCurrentIndex(1);
    getCboSamplingRate()->setCurrentIndex(0);
}

CustomizedFilterPanel::~CustomizedFilterPanel() = default;

void CustomizedFilterPanel::initialize() {
    const auto label = [this](QLabel*& field, const char* name, const char* text) {
        field = new QLabel(QString::fromLatin1(text), this);
        field->setObjectName(QString::fromLatin1(name));
        return field;
    };
    const auto informationLabel = [&](QLabel*& field, const char* name, const char* text) {
        label(field, name, text);
        // Blue while usable; disabled, the label greys like any other.
        QPalette palette = field->palette();
        palette.setColor(QPalette::Active, QPalette::WindowText, Qt::blue);
        palette.setColor(QPalette::Inactive, QPalette::WindowText, Qt::blue);
        field->setPalette(palette);
        return field;
    };

    setObjectName(QStringLiteral("CustomizedFilterPanel"));
    setTitle(QStringLiteral("Custom Filter Generation"));
    resize(800, 600);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // No row takes height of its own: the rows stand together in the middle of the tab.
    layout->setAlignment(Qt::AlignVCenter);
    for (int column = 0; column < 3; ++column) {
        layout->setColumnStretch(column, 1);
    }

    const QMargins title = platform::insets(10, 10, 0, 10);
    const QMargins slider = platform::insets(10, 10, 10, 10);
    const QMargins value = platform::insets(0, 10, 10, 10);
    const QMargins none = platform::insets(0, 0, 0, 0);
    // The children in the order they are added, which is also the order the keyboard's focus
    // follows; each is made as its row is reached. Cells are column, row, anchor, insets and
    // the columns spanned.
    const std::pair<QWidget*, platform::GridCell> children[] = {
        {label(lblLowFrequencyStrength, "lblLowFrequencyStrength",
               "Low Frequency Correction Strength"),
         {0, 2, south, title}},
        {label(lblMidFrequencyStrength, "lblMidFrequencyStrength",
               "Mid Frequency Correction Strength"),
         {1, 2, south, title}},
        {label(lblHighFrequencyStrength, "lblHighFrequencyStrength",
               "High Frequency Correction Strength"),
         {2, 2, south, title}},
        {getSldLowFrequencyStrength(), {0, 3, north, slider}},
        {getSldMidFrequencyStrength(), {1, 3, north, slider}},
        {getSldHighFrequencyStrength(), {2, 3, north, slider}},
        {label(lblLowFrequencyValue, "lblLowFrequencyValue", "%"), {0, 4, north, value}},
        {informationLabel(lblMpUpperWindow, "lblMpUpperWindow", "Min Phase upper window: "),
         {2, 5, centre, none}},
        {informationLabel(lblMpWindowExponent, "lblMpWindowExponent", "Min phase window exponent:"),
         {1, 5, centre, none}},
        {label(lblLowFrequencyPreEchoControl, "lblLowFrequencyPreEchoControl",
               "Low Frequency Pre-Echo Control"),
         {0, 8, south, title}},
        {label(lblMidFrequencyValue, "lblMidFrequencyValue", "%"), {1, 4, north, value}},
        {informationLabel(lblMpLowerWindow, "lblMpLowerWindow", "Min phase lower window:"),
         {0, 5, centre, none}},
        {informationLabel(lblEpLowerWindow, "lblEpLowerWindow", "Excess phase lower window:"),
         {0, 6, centre, none}},
        {getSldLowFrequencyPreEchoControlStrength(), {0, 9, north, slider}},
        {label(lblHighFrequencyValue, "lblHighFrequencyValue", "%"), {2, 4, north, value}},
        {informationLabel(lblEpWindowExponent, "lblEpWindowExponent",
                          "Excess phase window exponent:"),
         {1, 6, centre, none}},
        {informationLabel(lblRtWindowExponent, "lblRtWindowExponent",
                          "Ringing truncation window exponent:"),
         {1, 7, centre, none}},
        {getBtnGenerateCustomFilter(), {2, 11, centre, slider}},
        {label(lblLowFrequencyPreEchoValue, "lblLowFrequencyPreEchoValue", "%"),
         {0, 10, centre, value}},
        {informationLabel(lblEpUpperWindow, "lblEpUpperWindow", "Excess phase upper window:"),
         {2, 6, centre, none}},
        // The rate list alone fills its cell, and only in height.
        {getCboSamplingRate(), {0, 1, Qt::AlignLeft, none}},
        {label(lblSamplingRate, "lblSamplingRate", "Sampling Rate"), {0, 0, west, none}},
        {getTemplateLoader(), {0, 11, west, none, 2}},
        {label(lblMidFrequencyPreEchoControl, "lblMidFrequencyPreEchoControl",
               "Mid Frequency Pre-Echo Control"),
         {1, 8, south, title}},
        {getSldMidFrequencyPreEchoControlStrength(), {1, 9, north, slider}},
        {label(lblMidFrequencyPreEchoValue, "lblMidFrequencyPreEchoValue", "%"),
         {1, 10, centre, value}},
        {label(lblMaxCorrectionBoost, "lblMaxCorrectionBoost", "Maximum Correction Boost"),
         {2, 8, south, title}},
        {getSldMaxCorrectionBoost(), {2, 9, centre, slider}},
        {label(lblMaxCorrectionBoostValue, "lblMaxCorrectionBoostValue", "dB"),
         {2, 10, north, value}},
        {informationLabel(lblPeakLimitingMaxGain, "lblPeakLimitingMaxGain",
                          "Peak limiting max gain:"),
         {2, 7, centre, none}},
        {label(lblStatus, "lblStatus", "Status:"), {0, 12, west, platform::insets(5, 5, 5, 5), 3}},
    };
    for (const auto& [child, cell] : children) {
        platform::addToGrid(*layout, child, cell);
    }
}

void CustomizedFilterPanel::samplingRateChanged(const platform::ItemEvent& /*event*/) {
    // Both events of a change come here, the lost entry's too; the list already shows the
    // new rate, so each loads the soft preset of that rate while the row is usable.
    getTemplateLoader()->setSelectedFilterTemplate(FilterType::soft);
    enableDisablePanel();
}

void CustomizedFilterPanel::enableDisablePanel() {
    const QVariant selected = getCboSamplingRate()->selectedItem();
    const bool usable = selected.isValid() && impulseResponsesExist(options, selected.toString());
    enable(usable);
    getTemplateLoader()->enable(usable);
}

void CustomizedFilterPanel::enable(bool enabled) {
    const std::array<QWidget*, 27> controls{
        lblLowFrequencyStrength,
        lblMidFrequencyStrength,
        lblHighFrequencyStrength,
        getSldLowFrequencyStrength(),
        getSldMidFrequencyStrength(),
        getSldHighFrequencyStrength(),
        lblLowFrequencyValue,
        lblMidFrequencyValue,
        lblHighFrequencyValue,
        lblMpLowerWindow,
        lblMpWindowExponent,
        lblMpUpperWindow,
        lblEpUpperWindow,
        lblEpLowerWindow,
        lblEpWindowExponent,
        lblRtWindowExponent,
        lblLowFrequencyPreEchoControl,
        lblLowFrequencyPreEchoValue,
        lblMidFrequencyPreEchoControl,
        lblMidFrequencyPreEchoValue,
        getSldLowFrequencyPreEchoControlStrength(),
        getSldMidFrequencyPreEchoControlStrength(),
        lblPeakLimitingMaxGain,
        lblMaxCorrectionBoost,
        lblMaxCorrectionBoostValue,
        getSldMaxCorrectionBoost(),
        getBtnGenerateCustomFilter(),
    };
    for (QWidget* control : controls) {
        control->setEnabled(enabled);
    }
}

void CustomizedFilterPanel::enableDisableGenerateFiltersButton(bool enabled) {
    getBtnGenerateCustomFilter()->setEnabled(enabled);
}

std::optional<SamplingRate> CustomizedFilterPanel::getSamplingRate() {
    const QString selected = getCboSamplingRate()->selectedItem().toString();
    for (const SamplingRate rate : allSamplingRates) {
        if (selected.compare(samplingRateText(rate), Qt::CaseInsensitive) == 0) {
            return rate;
        }
    }
    return std::nullopt;
}

void CustomizedFilterPanel::loadTemplate(std::shared_ptr<ConfigurationEntries> entries) {
    // The set first: each slider that moves writes its values into the new set.
    configEntries = std::move(entries);
    const ConfigurationEntries& set = *configEntries;
    const std::pair<QSlider*, std::optional<int>> moves[] = {
        {getSldLowFrequencyPreEchoControlStrength(),
         lowPreEchoPositionFor(set.getValue(EntryNames::MPLowerWindow),
                               set.getValue(EntryNames::EPLowerWindow))},
        {getSldLowFrequencyStrength(), lowPositionFor(set.getValue(EntryNames::MPLowerWindow))},
        {getSldMidFrequencyStrength(), midPositionFor(set.getValue(EntryNames::MPWindowExponent))},
        {getSldMidFrequencyPreEchoControlStrength(),
         midPreEchoPositionFor(set.getValue(EntryNames::EPWindowExponent))},
        {getSldHighFrequencyStrength(), highPositionFor(set.getValue(EntryNames::MPUpperWindow))},
        {getSldMaxCorrectionBoost(), boostPositionFor(set.getValue(EntryNames::PLMaxGain))},
    };
    // Every position is worked out before the first slider moves, from the values as loaded:
    // the low pre-echo slider's handler rewrites EPLowerWindow, from which nothing later is
    // read, and MPLowerWindow is only written by the low slider itself.
    for (const auto& [slider, position] : moves) {
        if (position) {
            // Out of range goes to the nearer end; the handler runs only when it moves.
            slider->setValue(*position);
        }
    }
}

void CustomizedFilterPanel::setStatus(const QString& status) {
    lblStatus->setText(QStringLiteral("Status: ") + status);
}

void CustomizedFilterPanel::runDRC() {
    // The set itself, not a copy: slider changes reach the DRC lines not yet written. The
    // worker disables the button itself; it and its thread go when the run ends.
    auto* worker = new CustomFilterDrcProcessor(
        options, &workerPanel, getCboSamplingRate()->selectedItem().toString(), configEntries);
    // The tab holds it only as its owner: a tab taken down while a run still uses it ends
    // the program loudly instead of leaving the run a dangling tab.
    worker->setParent(this);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

QSlider* CustomizedFilterPanel::getSldLowFrequencyStrength() {
    return slider(sldLowFrequencyStrength, "sldLowFrequencyStrength",
                  &CustomizedFilterPanel::lowFrequencyStrengthChanged);
}

QSlider* CustomizedFilterPanel::getSldMidFrequencyStrength() {
    return slider(sldMidFrequencyStrength, "sldMidFrequencyStrength",
                  &CustomizedFilterPanel::midFrequencyStrengthChanged);
}

QSlider* CustomizedFilterPanel::getSldHighFrequencyStrength() {
    return slider(sldHighFrequencyStrength, "sldHighFrequencyStrength",
                  &CustomizedFilterPanel::highFrequencyStrengthChanged);
}

QSlider* CustomizedFilterPanel::getSldLowFrequencyPreEchoControlStrength() {
    return slider(sldLowFrequencyPreEchoControlStrength, "sldLowFrequencyPreEchoControlStrength",
                  &CustomizedFilterPanel::lowFrequencyPreEchoChanged);
}

QSlider* CustomizedFilterPanel::getSldMidFrequencyPreEchoControlStrength() {
    return slider(sldMidFrequencyPreEchoControlStrength, "sldMidFrequencyPreEchoControlStrength",
                  &CustomizedFilterPanel::midFrequencyPreEchoChanged);
}

QSlider* CustomizedFilterPanel::getSldMaxCorrectionBoost() {
    return slider(sldMaxCorrectionBoost, "sldMaxCorrectionBoost",
                  &CustomizedFilterPanel::maxCorrectionBoostChanged);
}

QSlider* CustomizedFilterPanel::slider(QSlider*& field, const char* name,
                                       void (CustomizedFilterPanel::*handler)()) {
    if (field == nullptr) {
        field = new QSlider(Qt::Horizontal);
        field->setObjectName(QString::fromLatin1(name));
        field->setRange(0, 100);
        field->setValue(50);
        field->setMinimumWidth(sliderLength);
        // valueChanged comes at once for every new position: set from code (also on a
        // disabled slider), by key, and for every step of a drag, not only at its end.
        connect(field, &QSlider::valueChanged, this, handler);
    }
    return field;
}

QPushButton* CustomizedFilterPanel::getBtnGenerateCustomFilter() {
    if (btnGenerateCustomFilter == nullptr) {
        btnGenerateCustomFilter = new QPushButton(QStringLiteral("Generate Custom Filter"));
        btnGenerateCustomFilter->setObjectName(QStringLiteral("btnGenerateCustomFilter"));
        connect(btnGenerateCustomFilter, &QPushButton::clicked, this,
                &CustomizedFilterPanel::runDRC);
    }
    return btnGenerateCustomFilter;
}

platform::ItemEventComboBox* CustomizedFilterPanel::getCboSamplingRate() {
    if (cboSamplingRate == nullptr) {
        cboSamplingRate = new platform::ItemEventComboBox;
        cboSamplingRate->setObjectName(QStringLiteral("cboSamplingRate"));
        connect(cboSamplingRate, &platform::ItemEventComboBox::itemStateChanged, this,
                &CustomizedFilterPanel::samplingRateChanged);
    }
    return cboSamplingRate;
}

TemplateLoader* CustomizedFilterPanel::getTemplateLoader() {
    if (templateLoader == nullptr) {
        templateLoader = new TemplateLoader(*this);
        templateLoader->setObjectName(QStringLiteral("templateLoader"));
    }
    return templateLoader;
}

void CustomizedFilterPanel::lowFrequencyStrengthChanged() {
    const int p = getSldLowFrequencyStrength()->value();
    lblLowFrequencyValue->setText(percentText(p));
    const int m = calculateMpLowerWindow(p);
    const int e =
        calculateExcessPhaseLowerWindow(p, getSldLowFrequencyPreEchoControlStrength()->value());
    lblMpLowerWindow->setText(mpLowerWindowText(m));
    lblEpLowerWindow->setText(epLowerWindowText(e));
    const QString window = QString::number(m);
    setValue(EntryNames::MPLowerWindow, window);
    setValue(EntryNames::MPPFFinalWindow, window);
    setValue(EntryNames::RTOutWindow, window);
    writeExcessPhaseLowerWindow(e);
}

void CustomizedFilterPanel::lowFrequencyPreEchoChanged() {
    const int q = getSldLowFrequencyPreEchoControlStrength()->value();
    lblLowFrequencyPreEchoValue->setText(percentText(q));
    const int e = calculateExcessPhaseLowerWindow(getSldLowFrequencyStrength()->value(), q);
    lblEpLowerWindow->setText(epLowerWindowText(e));
    writeExcessPhaseLowerWindow(e);
}

void CustomizedFilterPanel::writeExcessPhaseLowerWindow(int e) {
    const int h = calculateIspeLowerWindow(e);
    setValue(EntryNames::EPLowerWindow, QString::number(e));
    setValue(EntryNames::EPPFFinalWindow, QString::number(e));
    setValue(EntryNames::ISPELowerWindow, QString::number(h));
    setValue(EntryNames::MSFilterDelay, QString::number(h));
    setValue(EntryNames::ISPEUpperWindow, QString::number(calculateIspeUpperWindow(h)));
}

void CustomizedFilterPanel::midFrequencyStrengthChanged() {
    const int p = getSldMidFrequencyStrength()->value();
    const float g = calculateMpWindowExponent(p);
    lblMidFrequencyValue->setText(percentText(p));
    lblMpWindowExponent->setText(mpWindowExponentText(g));
    lblRtWindowExponent->setText(rtWindowExponentText(g));
    const QString exponent = numbertext::fromFloat(g);
    setValue(EntryNames::MPWindowExponent, exponent);
    setValue(EntryNames::RTWindowExponent, exponent);
}

void CustomizedFilterPanel::midFrequencyPreEchoChanged() {
    const int q = getSldMidFrequencyPreEchoControlStrength()->value();
    lblMidFrequencyPreEchoValue->setText(percentText(q));
    const float x = calculateEpWindowExponent(q);
    lblEpWindowExponent->setText(epWindowExponentText(x));
    setValue(EntryNames::EPWindowExponent, numbertext::fromFloat(x));
}

void CustomizedFilterPanel::highFrequencyStrengthChanged() {
    const int p = getSldHighFrequencyStrength()->value();
    lblHighFrequencyValue->setText(percentText(p));
    const int u = calculateMpUpperWindow(p);
    lblMpUpperWindow->setText(mpUpperWindowText(u));
    lblEpUpperWindow->setText(epUpperWindowText(u));
    const QString window = QString::number(u);
    setValue(EntryNames::MPUpperWindow, window);
    setValue(EntryNames::EPUpperWindow, window);
    setValue(EntryNames::RTUpperWindow, window);
    setValue(EntryNames::RTWindowGap, window);
}

void CustomizedFilterPanel::maxCorrectionBoostChanged() {
    const int p = getSldMaxCorrectionBoost()->value();
    const float gain = calculateMaxCorrectionBoostGain(p);
    lblMaxCorrectionBoostValue->setText(decibelText(calculateMaxCorrectionGain(gain)));
    lblPeakLimitingMaxGain->setText(peakLimitingMaxGainText(gain));
    setValue(EntryNames::PLMaxGain, numbertext::fromFloat(gain));
}

void CustomizedFilterPanel::setValue(EntryNames name, const QString& value) {
    configEntries->setValue(name, value);
}
