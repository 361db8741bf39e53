#pragma once

#include "options.h"

#include <QWidget>

/// The page of the "Target Designer" tab: the target graph and the standard-target row.
class TargetDesignerPanel : public QWidget {
    Q_OBJECT

public:
    explicit TargetDesignerPanel(Options& options);

private:
    Options& options;
};
