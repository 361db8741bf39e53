#pragma once

#include "filtergeneration.h"

#include <QWidget>

class CustomizedFilterPanel;
class QButtonGroup;
class QLabel;
class QRadioButton;

/// The row "Load template: " Minimal, Soft, Normal, Strong of the custom tab. Every click on
/// a button, also on the one already selected, builds a fresh preset of that type at the
/// tab's rate and hands it to the tab, which shows it on its sliders.
class TemplateLoader : public QWidget {
    Q_OBJECT

public:
    explicit TemplateLoader(CustomizedFilterPanel& parent);

    /// Enables or disables the label and the four buttons; the selection stays.
    virtual void enable(bool enabled);
    /// Clicks the type's button as a user would: on an enabled button it is selected and
    /// its preset is loaded before this returns; a disabled button ignores it. Nothing for
    /// erb, which has no preset.
    virtual void setSelectedFilterTemplate(FilterType type);

private:
    void initialize();
    QButtonGroup* getBtnGrpTypes();
    QRadioButton* getRdoMinimal();
    QRadioButton* getRdoSoft();
    QRadioButton* getRdoNormal();
    QRadioButton* getRdoStrong();
    QRadioButton* radioButton(QRadioButton*& field, const QString& text, FilterType type);
    void loadPreset(FilterType type);

    QLabel* lblLoadTemplate = nullptr;
    QButtonGroup* btnGrpTypes = nullptr;
    QRadioButton* rdoMinimal = nullptr;
    QRadioButton* rdoSoft = nullptr;
    QRadioButton* rdoNormal = nullptr;
    // Hides QObject::parent() inside this class: the row only ever needs its tab.
    CustomizedFilterPanel& parent;
    QRadioButton* rdoStrong = nullptr;
};
