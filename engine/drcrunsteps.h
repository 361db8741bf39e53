#pragma once

#include "drcappdir.h"
#include "filterrunpanel.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Options;

/// What the standard and the custom filter run share: the DRC command line pieces, the
/// channel batch files, the impulse-centre parse, the WAV step, and the skeleton of a run
/// and of one filter. A run hands in only what differs: its filters' names, status words
/// and DRC options.
namespace drcrun {

/// The centre handed to the right channel when the left log names none.
inline const QString centreNotFound = QStringLiteral("Impulse Center Not Found");

/// "--MCFilterType=M --MCPointsFile="FILE" " when calibration is on and a file is
/// stored, otherwise empty. Throws platform::UnfitPathError for a file whose path text
/// cannot go into a command line.
QString calibrationOptions(const Options& options);

/// "--PSPointsFile="ROOT\drc-3.2.3\sample\VelmoraCustomizedPoints.txt" ".
QString pointsFileOption(const DrcAppDir& dir);

/// One channel's DRC step of a filter. typeName is "erb" ... "strong" or "custom", as
/// batch and log names carry it; tag is the filter's tag in channel file names ("ERB",
/// "CUSTOM_3").
struct ChannelJob {
    Speaker speaker;
    QString typeName;
    QString rate;
    QString tag;
    /// The right channel is forced onto the centre DRC found for the left one.
    std::optional<QString> centre;
    /// What follows the file options on DRC's line: the configuration file, and for a
    /// custom filter the explicit parameters before it.
    QString tail;
};

/// The three lines of a channel's batch file: change into the sample folder, run DRC,
/// move the channel filter into the output folder.
QStringList batchFileLines(const DrcAppDir& dir, const QString& calibration, const ChannelJob& job);

/// Writes the channel's batch file in the working directory, runs it with its output in
/// its log and waits for it. Throws when the batch file cannot be written or run.
void runChannel(const DrcAppDir& dir, const QString& calibration, const ChannelJob& job);

/// The centre DRC found for the left channel, read from its log: the text after
/// "Impulse center found at sample " up to the line's first "." (the last such line
/// wins). A missing log is reported on standard output; a centre line without a "."
/// throws.
QString parseResultsFileForImpulseCenter(const QString& logName);

/// The short pause after a status line, which lets the GUI show each step.
void pause();

/// The last status line of a run: "Finished generating filters", followed by
/// "; failed: " and the failed filter names when some filter was not written.
QString finishedStatus(const QStringList& failed);

/// What makes one filter of a run what it is, besides its type name; the steps themselves
/// are shared.
struct FilterSteps {
    QString tag; ///< in channel and WAV file names: "SOFT", "CUSTOM_2"
    QString leftStatus;
    QStringList rightStatuses;
    /// What follows the file options on DRC's line, built anew for each channel's line.
    std::function<QString()> drcArguments;
};

/// A whole run: disables the button, waits its turn (see GenerationLock), writes the
/// target points file, lets `filters` generate the run's filters (it gives the names of
/// those that were not written), shows the last status and enables the button again.
void runGeneration(Options& options, FilterRunPanel* panel, const QString& rate,
                   const std::function<QStringList()>& filters);

/// One filter: left channel, its centre, right channel forced onto that centre, then the
/// WAV file. typeName ("soft", "custom") is in its batch and log names; `describe` gets the DRC
/// application directory as the options hold it now and gives the filter's steps. Gives true when
/// this run wrote the stereo WAV file; any failure on the way is printed on standard error, with
/// the log that tells more, and ends the filter. `operation` names the step in the failure's trace.
bool runFilter(Options& options, FilterRunPanel* panel, const QString& rate,
               const QString& typeName,
               const std::function<FilterSteps(const DrcAppDir&)>& describe,
               std::optional<QString>& impulseCenter, const char* operation);

/// Held for the whole of a run: both tabs' runs share the target points file, the
/// batch files and logs, and DRC's own scratch file, so only one runs at a time. A run
/// that has to wait says so in its status line.
///
/// Never taken on the GUI thread: a waiting worker reports through its panel, which
/// carries the call out on the GUI thread and waits for it, so a GUI thread blocked here
/// would wait for a worker that waits for the GUI thread.
class GenerationLock {
public:
    explicit GenerationLock(FilterRunPanel* panel);
    ~GenerationLock();
    GenerationLock(const GenerationLock&) = delete;
    GenerationLock& operator=(const GenerationLock&) = delete;
};

} // namespace drcrun
