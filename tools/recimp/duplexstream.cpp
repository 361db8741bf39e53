/*
 * Plays a track on one output channel of a full-duplex PortAudio stream while copying one input
 * channel into an equally long recording. playAndRecord stores the buffers, channel indices and
 * position that the callback transfer reads on the audio thread. It must set them before
 * Pa_StartStream. It then polls until transfer returns paComplete or a time limit passes, and
 * stops the stream. PortAudio errors become ToolErrors through failure.
 */
#include "duplexstream.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

DuplexStream::DuplexStream(const PaStreamParameters& input, const PaStreamParameters& output,
                           int rate)
    : rate(rate), outputChannels(output.channelCount), inputChannels(input.channelCount) {
    const PaError error =
        Pa_OpenStream(&stream, &input, &output, rate, paFramesPerBufferUnspecified,
                      paClipOff | paDitherOff, &DuplexStream::transfer, this);
    if (error != paNoError) {
        stream = nullptr;
        throw failure(error);
    }
}

DuplexStream::~DuplexStream() {
    if (stream) {
        Pa_CloseStream(stream);
    }
}

ToolError DuplexStream::failure(PaError error) {
    std::string message = Pa_GetErrorText(error);
    // A busy or unavailable device gets words a user can act on; an unanticipated host error keeps
    // PortAudio's text and appends the host API's own text when it has one.
    if (error == paDeviceUnavailable) {
        message = "The sound device is busy or unavailable; close the programs that use it";
    } else if (error == paUnanticipatedHostError) {
        const PaHostErrorInfo* host = Pa_GetLastHostErrorInfo();
        if (host && host->errorText) {
            message += std::string(": ") + host->errorText;
        }
    }
    return ToolError(message);
}

int DuplexStream::transfer(const void* input, void* output, unsigned long frames,
                           const PaStreamCallbackTimeInfo*, PaStreamCallbackFlags flags,
                           void* self) {
    auto& s = *static_cast<DuplexStream*>(self);
    // Any overflow or underflow flag counts one dropout per callback, however many frames it
    // affected.
    if (flags & (paInputOverflow | paOutputUnderflow | paInputUnderflow | paOutputOverflow)) {
        s.dropouts.fetch_add(1, std::memory_order_relaxed);
    }
    auto* out = static_cast<float*>(output);
    const auto* in = static_cast<const float*>(input);
    // Every output channel is silenced first, so only the chosen channel carries the track, and
    // frames past the track's end play silence.
    std::fill(out, out + frames * static_cast<unsigned long>(s.outputChannels), 0.0f);
    // For example, a track of 1000 samples at position 900 with 256 frames gives count 100; the
    // other 156 frames stay silent.
    const std::size_t count = std::min<std::size_t>(frames, s.track->size() - s.position);
    for (std::size_t i = 0; i < count; ++i) {
        out[i * s.outputChannels + s.outputChannel] = (*s.track)[s.position + i];
        (*s.recording)[s.position + i] = in ? in[i * s.inputChannels + s.inputChannel] : 0.0f;
    }
    s.position += count;
    // Returning paComplete makes Pa_IsStreamActive fall to 0, which ends the polling loop in
    // playAndRecord.
    return s.position >= s.track->size() ? paComplete : paContinue;
}

std::vector<float> DuplexStream::playAndRecord(const std::vector<float>& played,
                                               int outputChannelIndex, int inputChannelIndex) {
    // Sized like the track, so the callback's writes at position + i stay in bounds; where no
    // input buffer arrives the samples stay 0.
    std::vector<float> recorded(played.size(), 0.0f);
    track = &played;
    recording = &recorded;
    outputChannel = outputChannelIndex;
    inputChannel = inputChannelIndex;
    position = 0;
    if (const PaError error = Pa_StartStream(stream); error != paNoError) {
        throw failure(error);
    }
    // Both loudspeakers' recordings carry this delay alike; it shows up in the impulse
    // response's delay, not in the difference between left and right.
    if (const PaStreamInfo* info = Pa_GetStreamInfo(stream)) {
        std::cout << "Sound device latency: about "
                  << std::lround((info->outputLatency + info->inputLatency) * 1000)
                  << " ms from output to input, part of the impulse response's delay" << std::endl;
    }
    // A device that stops delivering buffers must not hang the recording for good.
    const long limitMs =
        static_cast<long>(played.size() * 1000 / static_cast<std::size_t>(rate)) + 30000;
    long waitedMs = 0;
    // For example, a 48 s track gives a limit of 48000 + 30000 = 78000 ms, polled every 50 ms.
    while (Pa_IsStreamActive(stream) == 1 && waitedMs < limitMs) {
        Pa_Sleep(50);
        waitedMs += 50;
    }
    // The stream is stopped before any throw, so the callback no longer writes into the local
    // recording once it is destroyed.
    Pa_StopStream(stream);
    if (waitedMs >= limitMs) {
        throw ToolError("The sound device stopped during the recording");
    }
    if (const int count = dropouts.load(); count > 0) {
        std::cout
            << "Note: the sound device reported " << count
            << " interruption(s) during the recording; if the results look wrong, record again"
            << std::endl;
    }
    return recorded;
}
