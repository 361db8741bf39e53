#pragma once

#include <QString>
#include <QStringList>

class Options;

/// Merges a filter's two raw mono channel files into one stereo 32-bit float WAV file
/// with SoX from the DRC application directory.
class SoxProcessor {
public:
    explicit SoxProcessor(Options& options);

    /// Runs SoX and waits for it; with deleteChannels, removes both channel files
    /// afterwards whatever SoX did. Gives true when SoX wrote the WAV file. A failure to
    /// start SoX is printed on standard error.
    bool createWavFromRawPcm(const QString& leftFile, const QString& rightFile,
                             const QString& outputFile, const QString& samplingRate,
                             bool deleteChannels);

    /// SoX's arguments, as SoX gets them; file arguments are passed as given.
    static QStringList soxArguments(const QString& leftFile, const QString& rightFile,
                                    const QString& outputFile, const QString& samplingRate);

private:
    Options& options;
};
