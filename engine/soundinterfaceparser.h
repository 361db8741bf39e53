#pragma once

#include "soundinterface.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class Options;

/// Lists the sound devices by running the measurement tool ("rec_impAsio.exe" for the
/// ASIO driver, "rec_impDS.exe" otherwise) in its listing mode and reading its report
/// "recImpOutput.txt" from the working directory.
///
/// A device with both playback and recording channels is one object in both lists.
/// Nothing here fails towards the caller: every failure is printed on the console and
/// the lists hold what was read before it.
class SoundInterfaceParser {
public:
    using Devices = std::vector<std::shared_ptr<SoundInterface>>;

    /// More channels a direction than any sound interface has: the largest (network audio
    /// and MADI cards) offer a few hundred, 512 at most. The "Record Sweep" tab lists every
    /// channel as an entry of a choice, so a count of millions from a broken driver or a
    /// hostile tool would hold the window for minutes and take gigabytes; a larger count is
    /// read as a malformed value.
    static constexpr int channelCountLimit = 1024;

    /// Runs the tool, waits for it (at most a minute) and parses its report.
    explicit SoundInterfaceParser(const Options& options);

    /// Parses a report that is already there, without running the tool.
    static SoundInterfaceParser fromReport(const QString& reportPathText);

    const Devices& getPlaybackInterfaces() const { return playbackSoundcards; }
    const Devices& getRecordingInterfaces() const { return recordingSoundcards; }

    /// The interpreter command line that runs the tool's listing into the report
    /// "recImpOutput.txt" in the working directory.
    static QString listingCommandLine(const Options& options);

private:
    SoundInterfaceParser() = default;
    void parseResultsFile(const QString& reportPathText);
    void splitDevices();

    Devices allSoundcards;
    Devices playbackSoundcards;
    Devices recordingSoundcards;
};
