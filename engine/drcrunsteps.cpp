/*
 * Carries out the steps that both filter runs share. runGeneration wraps a whole run: it disables
 * the button, takes the process-wide generation lock, writes the target points file and calls the
 * caller's filter loop, which uses runFilter for each filter. runFilter writes and runs the left
 * channel's batch file, reads the impulse centre from its log, runs the right channel forced onto
 * that centre, and has SoX merge both channels into the stereo WAV file. The centre is written
 * into the caller's optional member, so it stays there after the filter ends.
 */
#include "drcrunsteps.h"

#include "commandrunner.h"
#include "failurereport.h"
#include "nativepath.h"
#include "options.h"
#include "soxprocessor.h"
#include "targets.h"
#include "textfile.h"

#include <QFileInfo>
#include <QMutex>
#include <QThread>

#include <iostream>

namespace drcrun {

namespace {

// A function-local static, so one mutex is built on first use and shared by every run of either
// tab.
QMutex& generationMutex() {
    static QMutex mutex;
    return mutex;
}

const QString centreLinePrefix = QStringLiteral("Impulse center found at sample ");

void printNotGenerated(const QString& typeName, const QString& rate, const QString& why) {
    std::cerr << "The " << typeName.toStdString() << ' ' << rate.toStdString()
              << " filter was not generated. " << why.toStdString() << std::endl;
}

void showStatus(FilterRunPanel* panel, const QString& text) {
    panel->setStatus(text);
    pause();
}

// SoX merges the two channel files in the output folder into the stereo WAV file and both
// channel files are deleted. Gives true when the WAV file was written; otherwise says on
// standard error which log tells why.
bool generateWavFile(Options& options, FilterRunPanel* panel, const DrcAppDir& dir,
                     const QString& rate, const QString& typeName, const FilterSteps& filter,
                     const std::optional<QString>& impulseCenter) {
    const QString left =
        dir.outputFile(DrcAppDir::channelFilterName(Speaker::Left, rate, filter.tag));
    const QString right =
        dir.outputFile(DrcAppDir::channelFilterName(Speaker::Right, rate, filter.tag));
    const QString wav = dir.outputFile(DrcAppDir::stereoWavName(rate, filter.tag));

    // The standard run shows the custom run's wording here too.
    showStatus(panel,
               QStringLiteral("Generating custom ") + rate + QStringLiteral(" stereo WAV file"));
    // These are checked before SoX runs because a successful merge deletes both channel files; the
    // flags serve only to explain a failure.
    const bool leftWritten = QFileInfo::exists(platform::nativePath(left));
    const bool rightWritten = QFileInfo::exists(platform::nativePath(right));
    if (SoxProcessor(options).createWavFromRawPcm(left, right, wav, rate, true)) {
        return true;
    }
    const QString& t = typeName;
    // An absent or not-found centre blames the left channel even when the right file is also
    // missing, because the right channel's line was given that same centre text.
    if (impulseCenter.value_or(centreNotFound) == centreNotFound || !leftWritten) {
        printNotGenerated(t, rate,
                          QStringLiteral("DRC failed on the left channel; see ") +
                              DrcAppDir::drcLogName(Speaker::Left, t, rate));
    } else if (!rightWritten) {
        printNotGenerated(t, rate,
                          QStringLiteral("DRC failed on the right channel; see ") +
                              DrcAppDir::drcLogName(Speaker::Right, t, rate));
    } else {
        printNotGenerated(
            t, rate,
            QStringLiteral("SoX could not merge the two channels; see its messages above"));
    }
    return false;
}

} // namespace

QString calibrationOptions(const Options& options) {
    // Both the switch and a stored file are required; if either is missing, the DRC line gets no
    // calibration options at all.
    if (!options.isUseMicCompensationFile() || !options.getMicCompensationFile()) {
        return {};
    }
    const QString file = options.getMicCompensationFilePath().value_or(QString());
    platform::requireFitsOnCommandLine(file);
    // Ends with a space, as pointsFileOption does, so the pieces can be joined straight onto the
    // DRC line.
    return QStringLiteral("--MCFilterType=M --MCPointsFile=\"") + file + QStringLiteral("\" ");
}

QString pointsFileOption(const DrcAppDir& dir) {
    return QStringLiteral("--PSPointsFile=\"") + dir.targetPointsFile() + QStringLiteral("\" ");
}

QStringList batchFileLines(const DrcAppDir& dir, const QString& calibration,
                           const ChannelJob& job) {
    const QString filter = DrcAppDir::channelFilterName(job.speaker, job.rate, job.tag);
    // For Left, "44100", tag "SOFT" without calibration this gives: drc.exe
    // --PSPointsFile="...\VelmoraCustomizedPoints.txt"
    // --BCInFile=LeftSpeakerImpulseResponse44100.pcm --PSOutFile=LeftSpeaker44100SOFT.pcm,
    // followed by the tail. The bare names work because the batch first changes into the sample
    // folder.
    QString drcLine = QStringLiteral("drc.exe ") + calibration + pointsFileOption(dir) +
                      QStringLiteral("--BCInFile=") +
                      DrcAppDir::impulseResponseName(job.speaker, job.rate) +
                      QStringLiteral(" --PSOutFile=") + filter + QLatin1Char(' ');
    // Only the right channel's job carries a centre, so the left channel's DRC finds its own.
    if (job.centre) {
        drcLine += QStringLiteral("--BCImpulseCenterMode=M --BCImpulseCenter=") + *job.centre +
                   QLatin1Char(' ');
    }
    drcLine += job.tail;
    // "/d" changes the drive too, and the quotes keep characters such as "&" in the
    // folder's name from acting as commands.
    return {QStringLiteral("cd /d \"") + dir.sampleFolder() + QLatin1Char('"'), drcLine,
            QStringLiteral("move /y ") + filter + QStringLiteral(" \"") + dir.outputFolder() +
                QLatin1Char('"')};
}

void runChannel(const DrcAppDir& dir, const QString& calibration, const ChannelJob& job) {
    const QString batch = DrcAppDir::drcBatchName(job.speaker, job.typeName, job.rate);
    // The batch file and its log have fixed names for each speaker, type and rate, so each run
    // overwrites those of the previous one; GenerationLock keeps two runs from writing them at
    // once.
    platform::writeTextLines(batch, batchFileLines(dir, calibration, job));
    platform::CommandRunner::runCommandLine(platform::CommandRunner::interpreterCommandLine(
        batch, DrcAppDir::drcLogName(job.speaker, job.typeName, job.rate)));
}

QString parseResultsFileForImpulseCenter(const QString& logName) {
    // Starts as the not-found text, which is also what comes back when no centre line occurs.
    QString centre = centreNotFound;
    QStringList lines;
    try {
        lines = platform::readTextLines(logName);
    } catch (const platform::FileNotFoundError&) {
        std::cout << logName.toStdString() << " not found" << std::endl;
        return centre;
    }
    for (const QString& line : lines) {
        if (!line.startsWith(centreLinePrefix)) {
            continue;
        }
        // This is the first "." of the whole line, and the prefix contains none, so it cuts off
        // any fraction: "Impulse center found at sample 4096.25" gives "4096".
        const qsizetype dot = line.indexOf(QLatin1Char('.'));
        if (dot < 0) {
            throw std::runtime_error(QStringLiteral("No \".\" in the centre line of %1: %2")
                                         .arg(logName, line)
                                         .toStdString());
        }
        centre = line.mid(centreLinePrefix.size(), dot - centreLinePrefix.size());
    }
    return centre;
}

void pause() {
    QThread::msleep(1);
}

QString finishedStatus(const QStringList& failed) {
    QString status = QStringLiteral("Finished generating filters");
    // With failed {"soft", "strong"} this gives "Finished generating filters; failed: soft,
    // strong".
    if (!failed.isEmpty()) {
        status += QStringLiteral("; failed: ") + failed.join(QStringLiteral(", "));
    }
    return status;
}

void runGeneration(Options& options, FilterRunPanel* panel, const QString& rate,
                   const std::function<QStringList()>& filters) {
    // The button is disabled before the lock is taken and enabled again only after the lock is
    // released below.
    panel->enableDisableGenerateFiltersButton(false);
    pause();
    QStringList failed;
    {
        GenerationLock lock(panel);
        // The file is written under the lock because the other tab's run uses the same file;
        // QString::toInt gives 0 for text that is not a number.
        Targets(options).writeTargetPointsFile(rate.toInt());
        failed = filters();
    }
    showStatus(panel, finishedStatus(failed));
    panel->enableDisableGenerateFiltersButton(true);
}

bool runFilter(Options& options, FilterRunPanel* panel, const QString& rate,
               const QString& typeName,
               const std::function<FilterSteps(const DrcAppDir&)>& describe,
               std::optional<QString>& impulseCenter, const char* operation) {
    FilterSteps filter;
    // The log that tells what went wrong, should the filter fail.
    Speaker failedSpeaker = Speaker::Left;
    try {
        const DrcAppDir dir = DrcAppDir::of(options);
        filter = describe(dir);
        const QString calibration = calibrationOptions(options);
        // The job starts as the left channel with no centre; the same object is then reused for
        // the right channel.
        ChannelJob job{Speaker::Left, typeName, rate, filter.tag, std::nullopt, {}};

        showStatus(panel, filter.leftStatus);
        // drcArguments is called once per channel, right here, so a custom run reads the slider
        // values just before each line is written.
        job.tail = filter.drcArguments();
        runChannel(dir, calibration, job);

        showStatus(panel, QStringLiteral("Parsing results to find center"));
        // Stored in the caller's member and read before the right channel runs, so the right
        // channel's batch file can force this centre.
        impulseCenter =
            parseResultsFileForImpulseCenter(DrcAppDir::drcLogName(Speaker::Left, typeName, rate));

        for (const QString& status : filter.rightStatuses) {
            showStatus(panel, status);
        }
        // failedSpeaker moves to Right only after the left channel has finished, so any exception
        // from here on points at the right channel's log.
        job.speaker = failedSpeaker = Speaker::Right;
        job.centre = impulseCenter;
        job.tail = filter.drcArguments();
        runChannel(dir, calibration, job);

        // DrcAppDir::of is called again, so the WAV step uses the root the options hold now and
        // throws again if that root has been cleared.
        return generateWavFile(options, panel, DrcAppDir::of(options), rate, typeName, filter,
                               impulseCenter);
    } catch (const std::exception& failure) {
        printFailure(std::cerr, failure, operation);
        printNotGenerated(typeName, rate,
                          QStringLiteral("See ") +
                              DrcAppDir::drcLogName(failedSpeaker, typeName, rate));
        return false;
    }
}

GenerationLock::GenerationLock(FilterRunPanel* panel) {
    // tryLock is tried first, so the waiting status appears only when another run already holds
    // the lock.
    if (generationMutex().tryLock()) {
        return;
    }
    panel->setStatus(QStringLiteral("Waiting for the filter generation already running"));
    pause();
    // Blocks until the running generation releases the lock; the destructor unlocks it, so each
    // GenerationLock pairs one lock with one unlock.
    generationMutex().lock();
}

GenerationLock::~GenerationLock() {
    generationMutex().unlock();
}

} // namespace drcrun
