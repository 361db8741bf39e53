/*
 * Builds a SoX command line that merges two raw mono 32-bit float channel files into one stereo
 * WAV at a given rate. It runs that command from the DRC application directory and reports whether
 * the file was written.
 */
#include "soxprocessor.h"

#include "commandrunner.h"
#include "drcappdir.h"
#include "failurereport.h"
#include "nativepath.h"
#include "options.h"

#include <QFile>
#include <QFileInfo>

#include <iostream>

SoxProcessor::SoxProcessor(Options& options) : options(options) {}

QStringList SoxProcessor::soxArguments(const QString& leftFile, const QString& rightFile,
                                       const QString& outputFile, const QString& rate) {
    // Raw files carry no header, so each input needs its own format options. For rate "44100" the
    // list starts "-M -t raw -b 32 -c 1 -f -r 44100 left -t raw …" and ends with the WAV output's
    // options and name; -M makes SoX merge the inputs' channels into one file.
    const QStringList rawMono{QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-b"),
                              QStringLiteral("32"), QStringLiteral("-c"),  QStringLiteral("1"),
                              QStringLiteral("-f"), QStringLiteral("-r"),  rate};
    return QStringList{QStringLiteral("-M")} + rawMono + QStringList{leftFile} + rawMono +
           QStringList{rightFile,
                       QStringLiteral("-t"),
                       QStringLiteral("wav"),
                       QStringLiteral("-b"),
                       QStringLiteral("32"),
                       QStringLiteral("-f"),
                       QStringLiteral("-r"),
                       rate,
                       outputFile};
}

bool SoxProcessor::createWavFromRawPcm(const QString& leftFile, const QString& rightFile,
                                       const QString& outputFile, const QString& samplingRate,
                                       bool deleteChannels) {
    bool written = false;
    try {
        // SoX gets its arguments as a list, so a directory with blanks needs no quoting;
        // the file names are turned into native paths for it.
        const platform::RunOutcome outcome = platform::CommandRunner::runProgram(
            DrcAppDir::of(options).soxProgram(),
            soxArguments(platform::nativePath(leftFile), platform::nativePath(rightFile),
                         platform::nativePath(outputFile), samplingRate));
        // A zero exit code alone does not count as success: the output file must also exist.
        written = outcome.exitCode == 0 && QFileInfo::exists(platform::nativePath(outputFile));
    } catch (const std::exception& failure) {
        printFailure(std::cerr, failure, "SoxProcessor.createWavFromRawPcm");
        // Returning here skips the removal below, so after SoX fails to start, both channel files
        // stay on disk.
        return false;
    }
    if (deleteChannels) {
        QFile::remove(platform::nativePath(leftFile));
        QFile::remove(platform::nativePath(rightFile));
    }
    return written;
}
