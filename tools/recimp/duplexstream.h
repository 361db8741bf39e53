#pragma once

#include "toolerror.h"

#include <portaudio.h>

#include <atomic>
#include <cstddef>
#include <vector>

/// One full-duplex PortAudio stream: plays a track on one output channel and records one
/// input channel, sample for sample from the same start, so every recording made this way
/// carries the same device latency.
class DuplexStream {
public:
    /// Opens the stream; throws ToolError when the device is busy or refuses.
    DuplexStream(const PaStreamParameters& input, const PaStreamParameters& output, int rate);
    ~DuplexStream();
    DuplexStream(const DuplexStream&) = delete;
    DuplexStream& operator=(const DuplexStream&) = delete;

    /// Plays the whole track and returns the recording, as long as the track.
    std::vector<float> playAndRecord(const std::vector<float>& track, int outputChannel,
                                     int inputChannel);

    /// The ToolError for a PortAudio error, with the words a user can act on.
    static ToolError failure(PaError error);

private:
    static int transfer(const void* input, void* output, unsigned long frames,
                        const PaStreamCallbackTimeInfo* time, PaStreamCallbackFlags flags,
                        void* self);

    PaStream* stream = nullptr;
    int rate;
    int outputChannels;
    int inputChannels;
    // What the audio thread works on while the stream runs.
    const std::vector<float>* track = nullptr;
    std::vector<float>* recording = nullptr;
    int outputChannel = 0;
    int inputChannel = 0;
    std::size_t position = 0;
    std::atomic<int> dropouts{0};
};
