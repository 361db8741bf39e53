#pragma once

#include "options.h"
#include "targets.h"

#include <QWidget>

class TargetDesigner;
class TargetLoader;

/// The page of the "Target Designer" tab: the target graph, and under it the row that
/// loads the standard targets. It starts with the curve the settings hold, or with Flat
/// when they hold none.
class TargetDesignerPanel : public QWidget {
    Q_OBJECT

public:
    explicit TargetDesignerPanel(Options& options);

    /// Shows a freshly built standard target on the graph; the settings hold it from then
    /// on, so edits made to an earlier load never reach this one.
    void drawTarget(Targets::TargetNames name);

    TargetDesigner* getTargetDesigner();
    TargetLoader* getTargetLoader();

private:
    void initialize();

    TargetDesigner* targetDesigner = nullptr;
    TargetLoader* targetLoader = nullptr;
    Options& options;
};
