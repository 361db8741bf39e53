// DRC's log of the left channel, from which the right channel's impulse centre is taken.
#include "drcrunsteps.h"
#include "fuzzinput.h"

#include <stdexcept>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzinput::silenceConsole();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QString centre;
    try {
        centre = drcrun::parseResultsFileForImpulseCenter(fuzzinput::asFile(data, size));
    } catch (const std::runtime_error&) {
        return 0;
    }
    // The centre goes onto DRC's command line: never a line break, never past the ".".
    fuzzinput::require(centre == drcrun::centreNotFound || (!centre.contains(QLatin1Char('.')) &&
                                                            !centre.contains(QLatin1Char('\n')) &&
                                                            !centre.contains(QLatin1Char('\r'))),
                       "the centre is one line's text before its first dot");
    return 0;
}
