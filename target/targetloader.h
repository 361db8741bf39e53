#pragma once

#include "targets.h"

#include <QWidget>

class QButtonGroup;
class QLabel;
class QRadioButton;
class TargetDesignerPanel;

/// The row under the target graph: "Load Target: " and one radio button for each of the
/// six standard targets. A click on a button, also on the one already selected, replaces
/// the curve by a freshly built copy of that target.
class TargetLoader : public QWidget {
    Q_OBJECT

public:
    using TargetNames = Targets::TargetNames;

    explicit TargetLoader(TargetDesignerPanel& parent);

    /// Clicks the button of that target from code: it becomes the selected one and the
    /// target is loaded, exactly as by a user's click.
    void setSelectedTarget(TargetNames name);

    QButtonGroup* getBtnGrpTarget();
    QRadioButton* getRdoFlat();
    QRadioButton* getRdoBK();
    QRadioButton* getRdoBK2();
    QRadioButton* getRdoBK3();
    QRadioButton* getRdoDeepTilt();
    QRadioButton* getRdoDeepTilt2();

private:
    class TargetListener;

    void initialize();
    QRadioButton* radioButton(QRadioButton*& field, const char* name, const QString& text,
                              TargetNames target);

    QLabel* lblLoadTarget = nullptr;
    QButtonGroup* btnGrpTarget = nullptr;
    QRadioButton* rdoFlat = nullptr;
    QRadioButton* rdoBK = nullptr;
    QRadioButton* rdoBK2 = nullptr;
    QRadioButton* rdoBK3 = nullptr;
    QRadioButton* rdoDeepTilt = nullptr;
    QRadioButton* rdoDeepTilt2 = nullptr;
    /// The page whose drawTarget the buttons call (hides QObject::parent on purpose: the
    /// row's owner in the layout is the same page).
    TargetDesignerPanel* parent = nullptr;
};
