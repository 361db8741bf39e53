/*
 * Builds the custom tab's template row and turns a click on any of its four radio buttons into a
 * preset for the tab. One helper creates each button on first request, names it and wires its
 * clicked signal to loadPreset with its filter type. loadPreset builds ConfigurationEntries for
 * that type at the tab's current rate and passes them to the tab's loadTemplate.
 * setSelectedFilterTemplate reaches the same path by clicking a button from code.
 */
#include "templateloader.h"

#include "configurationentries.h"
#include "customizedfilterpanel.h"
#include "failurereport.h"
#include "insetwidgetitem.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

#include <iostream>
#include <memory>
#include <stdexcept>

TemplateLoader::TemplateLoader(CustomizedFilterPanel& parent) : parent(parent) {
    initialize();
}

void TemplateLoader::initialize() {
    // The group must exist before the layout call below, which reads the btnGrpTypes field
    // directly rather than through its getter.
    getBtnGrpTypes();
    lblLoadTemplate = new QLabel;
    lblLoadTemplate->setObjectName(QStringLiteral("lblLoadTemplate"));
    lblLoadTemplate->setText(QStringLiteral("Load template: "));
    resize(340, 30);
    // The getters create and wire the four buttons here, in this order, so they exist before
    // enable or setSelectedFilterTemplate first reaches them.
    platform::layOutRadioRow(*this, lblLoadTemplate, *btnGrpTypes,
                             {getRdoMinimal(), getRdoSoft(), getRdoNormal(), getRdoStrong()});
}

void TemplateLoader::enable(bool enabled) {
    lblLoadTemplate->setEnabled(enabled);
    getRdoMinimal()->setEnabled(enabled);
    getRdoSoft()->setEnabled(enabled);
    getRdoNormal()->setEnabled(enabled);
    getRdoStrong()->setEnabled(enabled);
}

void TemplateLoader::setSelectedFilterTemplate(FilterType type) {
    // QAbstractButton::click() is the user's click: a disabled button ignores it, an enabled
    // one is checked (kept checked when it already was) and emits clicked() before it returns.
    switch (type) {
    case FilterType::minimal:
        getRdoMinimal()->click();
        break;
    case FilterType::soft:
        getRdoSoft()->click();
        break;
    case FilterType::normal:
        getRdoNormal()->click();
        break;
    case FilterType::strong:
        getRdoStrong()->click();
        break;
    case FilterType::erb:
        // ERB has no template button, so nothing is clicked and no preset loads.
        break;
    }
}

QButtonGroup* TemplateLoader::getBtnGrpTypes() {
    if (btnGrpTypes == nullptr) {
        btnGrpTypes = new QButtonGroup(this);
        btnGrpTypes->setObjectName(QStringLiteral("btnGrpTypes"));
        // With an exclusive group, checking one button unchecks the others.
        btnGrpTypes->setExclusive(true);
    }
    return btnGrpTypes;
}

QRadioButton* TemplateLoader::getRdoMinimal() {
    return radioButton(rdoMinimal, QStringLiteral("Minimal"), FilterType::minimal);
}

QRadioButton* TemplateLoader::getRdoSoft() {
    return radioButton(rdoSoft, QStringLiteral("Soft"), FilterType::soft);
}

QRadioButton* TemplateLoader::getRdoNormal() {
    return radioButton(rdoNormal, QStringLiteral("Normal"), FilterType::normal);
}

QRadioButton* TemplateLoader::getRdoStrong() {
    return radioButton(rdoStrong, QStringLiteral("Strong"), FilterType::strong);
}

QRadioButton* TemplateLoader::radioButton(QRadioButton*& field, const QString& text,
                                          FilterType type) {
    if (field == nullptr) {
        field = new QRadioButton(text);
        // The object name is "rdo" plus the caption: "Soft" gives "rdoSoft".
        field->setObjectName(QStringLiteral("rdo") + text);
        // clicked() comes with every click, also on the button already selected, while
        // toggled() would stay silent then.
        connect(field, &QRadioButton::clicked, this, [this, type] { loadPreset(type); });
    }
    return field;
}

void TemplateLoader::loadPreset(FilterType type) {
    std::shared_ptr<ConfigurationEntries> preset;
    try {
        // The rate is read at click time, so a preset always matches the rate the tab has selected
        // at that moment.
        preset = std::make_shared<ConfigurationEntries>(type, parent.getSamplingRate());
    } catch (const std::invalid_argument& failure) {
        // Only a rate list without a selection gets here; the tab keeps its set.
        printFailure(std::cerr, failure, "TemplateLoader.loadPreset");
        return;
    }
    // Ownership passes to the tab; a failed construction returns before this line, so the tab
    // never receives an empty preset.
    parent.loadTemplate(std::move(preset));
}
