#pragma once

#include <QString>

/// What a test needs to know of a WAV file the run wrote.
struct WavInfo {
    bool valid = false;
    int formatTag = 0;     ///< 3 for IEEE float (also from an extensible header)
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 frames = 0;
    double peak = 0.0;     ///< largest absolute sample, for float data
};

WavInfo readWavInfo(const QString& path);
