#include "drcrunsteps.h"

#include "commandrunner.h"
#include "failurereport.h"
#include "nativepath.h"
#include "options.h"
#include "soxprocessor.h"
#include "textfile.h"

#include <QFileInfo>
#include <QMutex>
#include <QThread>

#include <iostream>

namespace drcrun {

namespace {

QMutex& generationMutex() {
    static QMutex mutex;
    return mutex;
}

const QString centreLinePrefix = QStringLiteral("Impulse center found at sample ");

void printNotGenerated(const QString& typeName, const QString& rate, const QString& why) {
    std::cerr << "The " << typeName.toStdString() << ' ' << rate.toStdString()
              << " filter was not generated. " << why.toStdString() << std::endl;
}

} // namespace

QString rootPath(const Options& options) {
    const std::optional<QString> root = options.getRoomCorrectionRootPath();
    if (!root) {
        throw std::runtime_error("No DRC application directory is set");
    }
    return *root;
}

QString sampleFolder(const QString& root) {
    return root + QStringLiteral("\\drc-3.2.3\\sample");
}

QString outputFolder(const QString& root) {
    return root + QStringLiteral("\\ConvolverFilters");
}

QString calibrationOptions(const Options& options) {
    if (!options.isUseMicCompensationFile() || !options.getMicCompensationFile()) {
        return {};
    }
    return QStringLiteral("--MCFilterType=M --MCPointsFile=\"") +
           options.getMicCompensationFilePath().value_or(QString()) + QStringLiteral("\" ");
}

QString pointsFileOption(const QString& root) {
    return QStringLiteral("--PSPointsFile=\"") + root +
           QStringLiteral("\\drc-3.2.3\\sample\\VelmoraCustomizedPoints.txt\" ");
}

namespace {

QString channelWord(Channel channel) {
    return channel == Channel::Left ? QStringLiteral("Left") : QStringLiteral("Right");
}

} // namespace

QString batchName(Channel channel, const QString& typeName, const QString& rate) {
    return QStringLiteral("PellwickRunDRC") + channelWord(channel) + typeName + QLatin1Char('_') +
           rate + QStringLiteral(".bat");
}

QString logName(Channel channel, const QString& typeName, const QString& rate) {
    return QStringLiteral("drcOutput") + channelWord(channel) + rate + typeName +
           QStringLiteral(".txt");
}

QString channelFilterName(Channel channel, const QString& rate, const QString& tag) {
    return channelWord(channel) + QStringLiteral("Speaker") + rate + tag + QStringLiteral(".pcm");
}

QStringList batchFileLines(const QString& root, const QString& calibration, const ChannelJob& job) {
    const QString filter = channelFilterName(job.channel, job.rate, job.tag);
    QString drcLine = QStringLiteral("drc.exe ") + calibration + pointsFileOption(root) +
                      QStringLiteral("--BCInFile=") + channelWord(job.channel) +
                      QStringLiteral("SpeakerImpulseResponse") + job.rate +
                      QStringLiteral(".pcm --PSOutFile=") + filter + QLatin1Char(' ');
    if (job.centre) {
        drcLine += QStringLiteral("--BCImpulseCenterMode=M --BCImpulseCenter=") + *job.centre +
                   QLatin1Char(' ');
    }
    drcLine += job.tail;
    // "/d" changes the drive too, and the quotes keep characters such as "&" in the
    // folder's name from acting as commands.
    return {QStringLiteral("cd /d \"") + sampleFolder(root) + QLatin1Char('"'), drcLine,
            QStringLiteral("move /y ") + filter + QStringLiteral(" \"") + outputFolder(root) +
                QLatin1Char('"')};
}

QString batchCommandLine(const QString& batchName, const QString& logName) {
    return QStringLiteral("cmd.exe /c \"") + batchName + QStringLiteral(" 1>") + logName +
           QStringLiteral(" 2>&1\"");
}

void runChannel(const QString& root, const QString& calibration, const ChannelJob& job) {
    const QString batch = batchName(job.channel, job.typeName, job.rate);
    platform::writeTextLines(batch, batchFileLines(root, calibration, job));
    platform::CommandRunner::runCommandLine(
        batchCommandLine(batch, logName(job.channel, job.typeName, job.rate)));
}

QString parseResultsFileForImpulseCenter(const QString& logName) {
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
    if (!failed.isEmpty()) {
        status += QStringLiteral("; failed: ") + failed.join(QStringLiteral(", "));
    }
    return status;
}

bool generateWavFile(Options& options, FilterRunPanel* panel, const QString& typeName,
                     const QString& rate, const QString& tag,
                     const std::optional<QString>& impulseCenter) {
    const QString folder = outputFolder(rootPath(options)) + QLatin1Char('\\');
    const QString left = folder + channelFilterName(Channel::Left, rate, tag);
    const QString right = folder + channelFilterName(Channel::Right, rate, tag);
    const QString wav = folder + QStringLiteral("Stereo") + rate + tag + QStringLiteral(".wav");

    // The standard run shows the custom run's wording here too.
    panel->setStatus(QStringLiteral("Generating custom ") + rate +
                     QStringLiteral(" stereo WAV file"));
    pause();
    const bool leftWritten = QFileInfo::exists(platform::nativePath(left));
    const bool rightWritten = QFileInfo::exists(platform::nativePath(right));
    const bool written = SoxProcessor(options).createWavFromRawPcm(left, right, wav, rate, true);
    if (written) {
        return true;
    }
    if (impulseCenter.value_or(centreNotFound) == centreNotFound || !leftWritten) {
        printNotGenerated(typeName, rate,
                          QStringLiteral("DRC failed on the left channel; see ") +
                              logName(Channel::Left, typeName, rate));
    } else if (!rightWritten) {
        printNotGenerated(typeName, rate,
                          QStringLiteral("DRC failed on the right channel; see ") +
                              logName(Channel::Right, typeName, rate));
    } else {
        printNotGenerated(
            typeName, rate,
            QStringLiteral("SoX could not merge the two channels; see its messages above"));
    }
    return false;
}

void reportFailedFilter(const std::exception& failure, const char* operation,
                        const QString& typeName, const QString& rate, const QString& log) {
    printFailure(std::cerr, failure, operation);
    printNotGenerated(typeName, rate, QStringLiteral("See ") + log);
}

GenerationLock::GenerationLock(FilterRunPanel* panel) {
    if (generationMutex().tryLock()) {
        return;
    }
    panel->setStatus(QStringLiteral("Waiting for the filter generation already running"));
    pause();
    generationMutex().lock();
}

GenerationLock::~GenerationLock() {
    generationMutex().unlock();
}

} // namespace drcrun
