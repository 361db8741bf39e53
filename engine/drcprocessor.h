#pragma once

#include "filtergeneration.h"
#include "filterrunpanel.h"

#include <QString>
#include <QThread>

#include <optional>

class Options;

/// One standard filter run: for each ticked filter type, DRC for the left and the right
/// channel through batch files, then SoX merges the pair into a stereo WAV filter in
/// "ConvolverFilters". Runs on a thread of its own, one object per press of the button.
class DrcProcessor : public QThread {
    Q_OBJECT
public:
    DrcProcessor(Options& options, StandardFilterRunPanel* parentWindow, QString samplingRate);

    /// The run itself; start() runs it on the new thread, a test may call it directly.
    void run() override;

private:
    /// Gives true when the type's stereo WAV file was written by this run.
    bool runDrc(FilterType type);

    Options& options;
    StandardFilterRunPanel* parentWindow;
    QString samplingRate;
    std::optional<QString> impulseCenter;
};
