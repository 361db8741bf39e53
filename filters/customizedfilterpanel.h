#pragma once

#include "options.h"

#include <QWidget>

/// The page of the "Generate Custom Filters" tab.
class CustomizedFilterPanel : public QWidget {
    Q_OBJECT

public:
    explicit CustomizedFilterPanel(Options& options);

private:
    Options& options;
};
