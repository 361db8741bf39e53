#include "standardfilterspanel.h"

#include "drcprocessor.h"
#include "impulseresponsetest.h"
#include "insetwidgetitem.h"
#include "itemeventcombobox.h"
#include "modaldialog.h"
#include "samplingrates.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QLabel* makeLabel(const QString& text, const char* name) {
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    // Paths and status texts are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// One of the five filter-type boxes: ticked at start, without a handler of its own, since
// only the worker reads them.
QCheckBox* makeTypeBox(const QString& text, const char* name) {
    auto* box = new QCheckBox(text);
    box->setObjectName(QLatin1String(name));
    box->setChecked(true);
    return box;
}

} // namespace

// Each control that reacts has a small listener of its own that holds the panel.

class StandardFiltersPanel::SamplingRateListener : public QObject {
public:
    explicit SamplingRateListener(StandardFiltersPanel& panel) : QObject(&panel), panel(panel) {}

    // Both events of a change test the rate selected by then; choosing the selected rate
    // again reports nothing and so tests nothing.
    void itemStateChanged(const platform::ItemEvent&) {
        panel.enableDisableGenerateFiltersButton();
    }

private:
    StandardFiltersPanel& panel;
};

class StandardFiltersPanel::MicCompensationListener : public QObject {
public:
    explicit MicCompensationListener(StandardFiltersPanel& panel) : QObject(&panel), panel(panel) {}

    // Runs on the user's clicks only; ticking or unticking the box from code does not
    // come here.
    void actionPerformed(bool ticked) {
        if (!ticked) {
            panel.showMicCompensation(miccalibration::afterUnticking(panel.options));
            return;
        }
        // A new dialog on every use, with the platform's default folder, title and filter.
        delete panel.fcMicComp;
        panel.fcMicComp = new QFileDialog(panel.runtimeInstance);
        panel.fcMicComp->setFileMode(QFileDialog::ExistingFile);
        panel.fcMicComp->setAcceptMode(QFileDialog::AcceptOpen);
        std::optional<QFileInfo> approved;
        if (platform::execModal(*panel.fcMicComp) == QDialog::Accepted) {
            const QStringList chosen = panel.fcMicComp->selectedFiles();
            if (!chosen.isEmpty()) {
                approved = QFileInfo(chosen.first());
            }
        }
        panel.showMicCompensation(miccalibration::afterTicking(panel.options, approved));
    }

private:
    StandardFiltersPanel& panel;
};

class StandardFiltersPanel::GenerateFiltersListener : public QObject {
public:
    explicit GenerateFiltersListener(StandardFiltersPanel& panel) : QObject(&panel), panel(panel) {}

    void actionPerformed() { panel.runDRC(); }

private:
    StandardFiltersPanel& panel;
};

StandardFiltersPanel::StandardFiltersPanel(Options& options) : options(options) {
    initialize();
    // Only now that the settings are held: the first rate's selection tests for its
    // impulse responses with them.
    initializeSamplingRates(*getCboSamplingRate());
    initializeMicCompensation();
}

StandardFiltersPanel::~StandardFiltersPanel() = default;

void StandardFiltersPanel::initialize() {
    lblSamplingRate = makeLabel(QStringLiteral("Sampling Rate"), "lblSamplingRate");
    lblSamplingRate->setMinimumHeight(lblSamplingRate->sizeHint().height() + 1);
    lblSpace0 = makeLabel(QStringLiteral("  "), "lblSpace0");
    lblFilterTypes = makeLabel(QStringLiteral("Filter Types:"), "lblFilterTypes");
    lblSpace1 = makeLabel(QStringLiteral("   "), "lblSpace1");
    lblMicCompensation = makeLabel(QStringLiteral("Mic calibration file:"), "lblMicCompensation");
    lblStatus = makeLabel(QStringLiteral("Status:"), "lblStatus");

    setTitle(QStringLiteral("Standard Filter Generation"));
    resize(800, 600);
    auto* layout = new QGridLayout(this);
    // The border's own frame is all the margin there is; the cells' insets space the rest.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // No row grows: the rows stand together in the middle of the tab's height, while the
    // one column takes the whole width.
    layout->setAlignment(Qt::AlignVCenter);
    layout->setColumnStretch(0, 1);

    const Qt::Alignment west = Qt::AlignLeft | Qt::AlignVCenter;
    const QMargins around = platform::insets(5, 5, 5, 5);
    using platform::addToGrid;
    addToGrid(*layout, lblSamplingRate, {0, 0, west, around});
    // Without a vertical alignment the rate list fills its cell's height.
    addToGrid(*layout, getCboSamplingRate(), {0, 1, Qt::AlignLeft, around});
    addToGrid(*layout, lblSpace0, {0, 2, west, {}});
    addToGrid(*layout, lblFilterTypes, {0, 3, west, around});
    addToGrid(*layout, getChkERB(), {0, 4, west, around});
    addToGrid(*layout, getChkMinimal(), {0, 5, west, around});
    addToGrid(*layout, getChkSoft(), {0, 6, west, around});
    addToGrid(*layout, getChkNormal(), {0, 7, west, around});
    addToGrid(*layout, getChkStrong(), {0, 8, west, around});
    addToGrid(*layout, lblSpace1, {0, 9, west, {}});
    // The box at the bottom of its cell and its label at the top of the next, with no
    // space between them: they read as one.
    addToGrid(*layout, getChkMicCompensation(),
              {0, 10, Qt::AlignLeft | Qt::AlignBottom, platform::insets(5, 5, 0, 5)});
    addToGrid(*layout, lblMicCompensation,
              {0, 11, Qt::AlignLeft | Qt::AlignTop, platform::insets(0, 5, 5, 5)});
    addToGrid(*layout, getBtnGenerateFilters(), {0, 12, west, around});
    addToGrid(*layout, lblStatus, {0, 13, west, around, 2});

    runtimeInstance = this;
}

void StandardFiltersPanel::initializeMicCompensation() {
    showMicCompensation(miccalibration::atStart(options));
}

void StandardFiltersPanel::showMicCompensation(const miccalibration::Controls& controls) {
    // Setting the box from code does not run its click handling.
    getChkMicCompensation()->setChecked(controls.ticked);
    lblMicCompensation->setEnabled(controls.labelEnabled);
    if (controls.labelText) {
        lblMicCompensation->setText(*controls.labelText);
    }
}

bool StandardFiltersPanel::checkSelectedFilterType(FilterType type) {
    switch (type) {
    case FilterType::erb:
        return getChkERB()->isChecked();
    case FilterType::minimal:
        return getChkMinimal()->isChecked();
    case FilterType::soft:
        return getChkSoft()->isChecked();
    case FilterType::normal:
        return getChkNormal()->isChecked();
    case FilterType::strong:
        return getChkStrong()->isChecked();
    }
    return false;
}

void StandardFiltersPanel::enableDisableGenerateFiltersButton(bool enabled) {
    getBtnGenerateFilters()->setEnabled(enabled);
}

void StandardFiltersPanel::setStatus(const QString& status) {
    lblStatus->setText(QStringLiteral("Status: ") + status);
}

void StandardFiltersPanel::enableDisableGenerateFiltersButton() {
    const QVariant rate = getCboSamplingRate()->selectedItem();
    getBtnGenerateFilters()->setEnabled(rate.isValid() &&
                                        impulseResponsesExist(options, rate.toString()));
}

void StandardFiltersPanel::runDRC() {
    // The worker disables the button as its first step and enables it at its end; it
    // reaches this tab only through workerPanel, on the GUI thread. A press while another
    // run goes on starts a worker that waits for that run to end.
    auto* worker =
        new DrcProcessor(options, &workerPanel, getCboSamplingRate()->selectedItem().toString());
    // Gone once its run ends. The tab holds it only as its owner: a tab taken down while a
    // run still uses it ends the program loudly instead of leaving the run a dangling tab.
    worker->setParent(this);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

platform::ItemEventComboBox* StandardFiltersPanel::getCboSamplingRate() {
    if (cboSamplingRate == nullptr) {
        cboSamplingRate = new platform::ItemEventComboBox;
        cboSamplingRate->setObjectName(QStringLiteral("cboSamplingRate"));
        auto* listener = new SamplingRateListener(*this);
        connect(cboSamplingRate, &platform::ItemEventComboBox::itemStateChanged, listener,
                &SamplingRateListener::itemStateChanged);
    }
    return cboSamplingRate;
}

QCheckBox* StandardFiltersPanel::getChkERB() {
    if (chkERB == nullptr) {
        chkERB = makeTypeBox(QStringLiteral("ERB Psycho Acoustic"), "chkERB");
    }
    return chkERB;
}

QCheckBox* StandardFiltersPanel::getChkMinimal() {
    if (chkMinimal == nullptr) {
        chkMinimal = makeTypeBox(QStringLiteral("Minimal"), "chkMinimal");
    }
    return chkMinimal;
}

QCheckBox* StandardFiltersPanel::getChkSoft() {
    if (chkSoft == nullptr) {
        chkSoft = makeTypeBox(QStringLiteral("Soft"), "chkSoft");
    }
    return chkSoft;
}

QCheckBox* StandardFiltersPanel::getChkNormal() {
    if (chkNormal == nullptr) {
        chkNormal = makeTypeBox(QStringLiteral("Normal"), "chkNormal");
    }
    return chkNormal;
}

QCheckBox* StandardFiltersPanel::getChkStrong() {
    if (chkStrong == nullptr) {
        chkStrong = makeTypeBox(QStringLiteral("Strong"), "chkStrong");
    }
    return chkStrong;
}

QCheckBox* StandardFiltersPanel::getChkMicCompensation() {
    if (chkMicCompensation == nullptr) {
        chkMicCompensation = new QCheckBox(QStringLiteral("Use Microphone Calibration File"));
        chkMicCompensation->setObjectName(QStringLiteral("chkMicCompensation"));
        auto* listener = new MicCompensationListener(*this);
        connect(chkMicCompensation, &QCheckBox::clicked, listener,
                &MicCompensationListener::actionPerformed);
    }
    return chkMicCompensation;
}

QPushButton* StandardFiltersPanel::getBtnGenerateFilters() {
    if (btnGenerateFilters == nullptr) {
        btnGenerateFilters = new QPushButton(QStringLiteral("Generate Selected Filters     "));
        btnGenerateFilters->setObjectName(QStringLiteral("btnGenerateFilters"));
        auto* listener = new GenerateFiltersListener(*this);
        connect(btnGenerateFilters, &QPushButton::clicked, listener,
                &GenerateFiltersListener::actionPerformed);
    }
    return btnGenerateFilters;
}
