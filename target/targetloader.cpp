/*
 * Builds the target-loading row lazily: each getter creates its radio button on first call,
 * parents a listener to the row and wires the button's clicked signal to it. initialize then lays
 * out the label, the exclusive group and all six buttons. A click, whether a user's or
 * setSelectedTarget's, reaches the listener, which asks the owning page to draw that button's
 * target. The page pointer is set only after initialize, so nothing during layout may click a
 * button.
 */
#include "targetloader.h"

#include "insetwidgetitem.h"
#include "targetdesignerpanel.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

// Each radio button has a listener of its own that loads its target on every click.
class TargetLoader::TargetListener : public QObject {
public:
    // Parented to the row, so each listener is deleted with it.
    TargetListener(TargetLoader& row, TargetNames target)
        : QObject(&row), row(row), target(target) {}

    void actionPerformed() { row.parent->drawTarget(target); }

private:
    TargetLoader& row;
    TargetNames target;
};

TargetLoader::TargetLoader(TargetDesignerPanel& parent) {
    // Runs before parent is assigned; the listeners hold the row, not the page, and read parent
    // only when a button is clicked.
    initialize();
    this->parent = &parent;
}

void TargetLoader::initialize() {
    getBtnGrpTarget();
    lblLoadTarget = new QLabel(QStringLiteral("Load Target: "));
    lblLoadTarget->setObjectName(QStringLiteral("lblLoadTarget"));
    resize(440, 30);
    platform::layOutRadioRow(
        *this, lblLoadTarget, *getBtnGrpTarget(),
        {getRdoFlat(), getRdoBK(), getRdoBK2(), getRdoBK3(), getRdoDeepTilt(), getRdoDeepTilt2()});
}

void TargetLoader::setSelectedTarget(TargetNames name) {
    // No default branch: a value outside the six loads nothing and changes no selection.
    switch (name) {
    case TargetNames::Flat:
        getRdoFlat()->click();
        break;
    case TargetNames::BK:
        getRdoBK()->click();
        break;
    case TargetNames::BK2:
        getRdoBK2()->click();
        break;
    case TargetNames::BK3:
        getRdoBK3()->click();
        break;
    case TargetNames::DeepTilt:
        getRdoDeepTilt()->click();
        break;
    case TargetNames::DeepTilt2:
        getRdoDeepTilt2()->click();
        break;
    }
}

QButtonGroup* TargetLoader::getBtnGrpTarget() {
    if (btnGrpTarget == nullptr) {
        btnGrpTarget = new QButtonGroup(this);
        btnGrpTarget->setObjectName(QStringLiteral("btnGrpTarget"));
        // Exclusive, so selecting one button clears the others.
        btnGrpTarget->setExclusive(true);
    }
    return btnGrpTarget;
}

QRadioButton* TargetLoader::radioButton(QRadioButton*& field, const char* name, const QString& text,
                                        TargetNames target) {
    // The field is filled on the first call only, so each button gets exactly one listener however
    // often its getter runs.
    if (field == nullptr) {
        field = new QRadioButton(text);
        field->setObjectName(QLatin1String(name));
        auto* listener = new TargetListener(*this, target);
        // clicked comes for a user's click and for click() from code, also on the button
        // already selected; a selection changed any other way loads nothing.
        connect(field, &QRadioButton::clicked, listener, &TargetListener::actionPerformed);
    }
    return field;
}

QRadioButton* TargetLoader::getRdoFlat() {
    return radioButton(rdoFlat, "rdoFlat", QStringLiteral("Flat"), TargetNames::Flat);
}

QRadioButton* TargetLoader::getRdoBK() {
    // A doubled ampersand shows one literal '&' in Qt button text instead of marking a shortcut
    // key.
    return radioButton(rdoBK, "rdoBK", QStringLiteral("B&&K"), TargetNames::BK);
}

QRadioButton* TargetLoader::getRdoBK2() {
    return radioButton(rdoBK2, "rdoBK2", QStringLiteral("B&&K2"), TargetNames::BK2);
}

QRadioButton* TargetLoader::getRdoBK3() {
    return radioButton(rdoBK3, "rdoBK3", QStringLiteral("B&&K3"), TargetNames::BK3);
}

QRadioButton* TargetLoader::getRdoDeepTilt() {
    return radioButton(rdoDeepTilt, "rdoDeepTilt", QStringLiteral("Deep Tilt"),
                       TargetNames::DeepTilt);
}

QRadioButton* TargetLoader::getRdoDeepTilt2() {
    return radioButton(rdoDeepTilt2, "rdoDeepTilt2", QStringLiteral("Deep Tilt 2"),
                       TargetNames::DeepTilt2);
}
