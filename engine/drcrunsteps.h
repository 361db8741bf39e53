#pragma once

#include "filterrunpanel.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

class Options;

/// The steps that the standard and the custom filter run share: folder texts, batch
/// files, the DRC command line pieces, the impulse-centre parse and the run lock.
namespace drcrun {

/// The centre handed to the right channel when the left log names none.
inline const QString centreNotFound = QStringLiteral("Impulse Center Not Found");

/// The DRC application directory's path text; throws when none is set.
QString rootPath(const Options& options);
QString sampleFolder(const QString& root);
QString outputFolder(const QString& root);

/// "--MCFilterType=M --MCPointsFile="FILE" " when calibration is on and a file is
/// stored, otherwise empty.
QString calibrationOptions(const Options& options);

/// "--PSPointsFile="ROOT\drc-3.2.3\sample\VelmoraCustomizedPoints.txt" ".
QString pointsFileOption(const QString& root);

enum class Channel { Left, Right };

/// One channel's DRC step of a filter: the names that its files carry and what ends
/// DRC's command line. typeName is "erb" ... "strong" or "custom"; tag is the filter's tag
/// in channel file names ("ERB", "CUSTOM_3").
struct ChannelJob {
    Channel channel;
    QString typeName;
    QString rate;
    QString tag;
    /// The right channel is forced onto the centre DRC found for the left one.
    std::optional<QString> centre;
    /// What follows the file options on DRC's line: the configuration file, and for a
    /// custom filter the explicit parameters before it.
    QString tail;
};

QString batchName(Channel channel, const QString& typeName, const QString& rate);
QString logName(Channel channel, const QString& typeName, const QString& rate);
/// "LeftSpeaker" + rate + tag + ".pcm".
QString channelFilterName(Channel channel, const QString& rate, const QString& tag);

/// The three lines of a channel's batch file: change into the sample folder, run DRC,
/// move the channel filter into the output folder.
QStringList batchFileLines(const QString& root, const QString& calibration, const ChannelJob& job);

/// "cmd.exe /c "BATCH 1>LOG 2>&1"".
QString batchCommandLine(const QString& batchName, const QString& logName);

/// Writes the channel's batch file in the working directory, runs it with its output in
/// its log and waits for it. Throws when the batch file cannot be written or run.
void runChannel(const QString& root, const QString& calibration, const ChannelJob& job);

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

/// The WAV step of a filter: SoX merges the two channel files in the output folder,
/// "LeftSpeaker" + rate + tag + ".pcm" and its right twin, into "Stereo" + rate + tag +
/// ".wav" and both channel files are deleted. Gives true when the WAV file was written;
/// otherwise says on standard error which log tells why.
bool generateWavFile(Options& options, FilterRunPanel* panel, const QString& typeName,
                     const QString& rate, const QString& tag,
                     const std::optional<QString>& impulseCenter);

/// Prints a failure that ended a filter's steps early, and the log that tells more.
void reportFailedFilter(const std::exception& failure, const char* operation,
                        const QString& typeName, const QString& rate, const QString& log);

/// Held for the whole of a run: both tabs' runs share the target points file, the
/// batch files and logs, and DRC's own scratch file, so only one runs at a time. A run
/// that has to wait says so in its status line.
class GenerationLock {
public:
    explicit GenerationLock(FilterRunPanel* panel);
    ~GenerationLock();
    GenerationLock(const GenerationLock&) = delete;
    GenerationLock& operator=(const GenerationLock&) = delete;
};

} // namespace drcrun
