#pragma once

/// The kind of sound driver, which picks the measurement tool: ASIO selects
/// "rec_impAsio.exe", every other value (unset included) "rec_impDS.exe". Known to the
/// program as Options::InterfaceDriverType; declared on its own so that the options file's
/// encoding needs nothing else of Options.
enum class InterfaceDriverType { ASIO, DIRECT_SOUND };
