#pragma once

#include "interfacedrivertype.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

class DrcAppDir;
class SoundInterface;

/// What one recording takes from the "Record Sweep" tab's choices.
struct SweepSelection {
    QString rate;             ///< "44100"
    int playbackDevice = -1;  ///< the measurement tool's number of the playback device
    int recordingDevice = -1; ///< likewise of the recording device
    int leftChannel = 0;      ///< output channel of the left loudspeaker, counted from 0
    int rightChannel = 0;     ///< output channel of the right loudspeaker, counted from 0
    int inputChannel = 0;     ///< input channel of the microphone, counted from 0
};

/// The texts and rules of a recording that need no window.
namespace recordsweepscript {

/// The recording ends the tool after this long; a sweep takes well under two minutes.
constexpr std::chrono::minutes recordingTimeout{10};

/// The five lines of "PellwickRecordSweep.bat": into the measurement folder, then for each
/// loudspeaker one sweep and the move of its impulse response into the sample folder.
QStringList batchLines(const DrcAppDir& appDir, std::optional<InterfaceDriverType> driverType,
                       const SweepSelection& selection);

/// Runs the record batch file with both output streams in "recordSweepOutput.txt".
QString commandLine();

/// The playback device's rates that the recording device also supports, in the playback
/// device's order.
QStringList commonSampleRates(const SoundInterface& playback, const SoundInterface& recording);

} // namespace recordsweepscript
