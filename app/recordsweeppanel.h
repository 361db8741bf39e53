#pragma once

#include "options.h"

#include <QWidget>

/// The page of the "Record Sweep" tab: lists the sound devices and records the sweeps.
class RecordSweepPanel : public QWidget {
    Q_OBJECT

public:
    explicit RecordSweepPanel(Options& options);

private:
    Options& options;
};
