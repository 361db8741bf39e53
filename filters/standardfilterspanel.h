#pragma once

#include "options.h"

#include <QWidget>

/// The page of the "Generate Standard Filters" tab.
class StandardFiltersPanel : public QWidget {
    Q_OBJECT

public:
    explicit StandardFiltersPanel(Options& options);

private:
    Options& options;
};
