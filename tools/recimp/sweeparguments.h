#pragma once

#include "portaudiosystem.h"

#include <string>
#include <vector>

/// The sweep mode's command line: OUTPUT RATE START_HZ END_HZ SECONDS OUT:DEVICE IN:DEVICE,
/// for example "LeftSpeakerImpulseResponse44100.pcm 44100 20 21000 45 0:3 0:3".
struct SweepArguments {
    std::string outputFile;
    int rate = 0;
    double startHz = 0;
    double endHz = 0;
    double seconds = 0;
    ChannelOnDevice output;
    ChannelOnDevice input;

    /// Throws ToolError (bad arguments) with a message that names the faulty argument.
    static SweepArguments parse(const std::vector<std::string>& arguments);
};
