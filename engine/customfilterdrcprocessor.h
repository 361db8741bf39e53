#pragma once

#include "configurationentries.h"
#include "drcappdir.h"
#include "filterrunpanel.h"

#include <QString>
#include <QThread>

#include <memory>
#include <optional>

class Options;

/// One custom filter run: DRC for the left and the right channel from the soft
/// configuration of the rate, with all 18 parameters of the custom tab's set given
/// explicitly, then SoX merges the pair into "Stereo" + rate + "CUSTOM_" + n + ".wav",
/// n being the first number whose file does not exist yet. Runs on a thread of its own,
/// one object per press of the button.
class CustomFilterDrcProcessor : public QThread {
    Q_OBJECT
public:
    /// configEntries is the tab's set itself: slider changes made during the run reach
    /// the DRC command lines not yet written.
    CustomFilterDrcProcessor(Options& options, FilterRunPanel* parentWindow, QString samplingRate,
                             std::shared_ptr<ConfigurationEntries> configEntries);

    /// The run itself; start() runs it on the new thread, a test may call it directly.
    void run() override;

private:
    /// Gives true when the stereo WAV file was written by this run.
    bool runDrc();
    int calculateCustomFileNumber(const DrcAppDir& dir);
    /// "--BCInitWindow=131072 --EPLowerWindow=1366 ..." from the set as it is now.
    QString getCommandLineParameters() const;
    QString fileTag() const;

    Options& options;
    FilterRunPanel* parentWindow;
    QString samplingRate;
    std::optional<QString> impulseCenter;
    std::shared_ptr<ConfigurationEntries> configEntries;
    int customFileNumber = 1;
};
