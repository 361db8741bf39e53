#include "targetdesignerpanel.h"

#include "targetdesigner.h"
#include "targetloader.h"

#include <QGridLayout>

TargetDesignerPanel::TargetDesignerPanel(Options& options) : options(options) {
    initialize();
    // The settings are looked at as loaded from the options file: a stored curve is shown
    // as it is, with no standard target selected.
    if (const std::shared_ptr<FrequencyAmplitudePoints> stored = options.getPoints()) {
        getTargetDesigner()->drawTarget(stored);
    } else {
        getTargetLoader()->setSelectedTarget(Targets::TargetNames::Flat);
    }
}

void TargetDesignerPanel::initialize() {
    resize(800, 600);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The graph takes all the room the row leaves; the row keeps its own size, centred.
    layout->addWidget(getTargetDesigner(), 0, 0);
    layout->addWidget(getTargetLoader(), 1, 0, Qt::AlignCenter);
    layout->setRowStretch(0, 50);
    layout->setColumnStretch(0, 50);
}

void TargetDesignerPanel::drawTarget(Targets::TargetNames name) {
    getTargetDesigner()->drawTarget(Targets(options).getTarget(name));
}

TargetDesigner* TargetDesignerPanel::getTargetDesigner() {
    if (targetDesigner == nullptr) {
        targetDesigner = new TargetDesigner(options);
        targetDesigner->setObjectName(QStringLiteral("targetDesigner"));
    }
    return targetDesigner;
}

TargetLoader* TargetDesignerPanel::getTargetLoader() {
    if (targetLoader == nullptr) {
        targetLoader = new TargetLoader(*this);
        targetLoader->setObjectName(QStringLiteral("targetLoader"));
    }
    return targetLoader;
}
