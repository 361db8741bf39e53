#pragma once

#include <functional>

namespace platform {

/// Runs work on a thread of its own while the calling GUI thread waits for it.
///
/// The "Record Sweep" tab lists the sound devices and records the sweeps on the GUI thread,
/// and the user must not act until the tool has ended. Blocking the GUI thread outright
/// would also stop the windows from painting, so that they look broken for the minute of a
/// listing or the ten of a recording. Here the GUI thread keeps running its event loop,
/// which paints and serves timers, but every mouse, key, wheel and touch event is dropped
/// while the work runs: dropped, not held back, so that a click made meanwhile does not act
/// after the wait.
///
/// Closing a window still works. When that ends the application (its last window closed,
/// its settings saved), the process ends at once with the application's exit status: the
/// outside tool cannot be interrupted from here, and the program would otherwise either
/// linger for minutes without a window or tear down under the running work.
///
/// A failure thrown by the work reaches the caller. Without a QCoreApplication the work
/// simply runs on the calling thread.
void waitWhilePainting(const std::function<void()>& work);

} // namespace platform
