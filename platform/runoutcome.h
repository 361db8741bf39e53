#pragma once

namespace platform {

/// How a run of an outside program ended, as far as the waiting caller may care.
struct RunOutcome {
    bool timedOut = false; ///< the time-out struck and the program was ended
    int exitCode = -1;     ///< of the last program run; -1 when none ran to its end
};

} // namespace platform
