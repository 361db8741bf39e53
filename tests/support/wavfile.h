#pragma once

#include <QString>

#include <optional>

/// What a test needs to know of a WAV file: its format and whether it holds any sound.
struct WavInfo {
    int formatTag = 0; ///< 3 for IEEE float (also when given as an extensible format)
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    long frames = 0;
    double peak = 0; ///< the largest magnitude of any sample, for 32-bit float data
};

/// Reads the RIFF chunks of a WAV file; absent when it is not one.
std::optional<WavInfo> readWavInfo(const QString& path);

/// Fails the test unless the file is a stereo 32-bit float WAV filter of the rate that
/// holds some sound.
void expectStereoFilter(const QString& path, int rate);
