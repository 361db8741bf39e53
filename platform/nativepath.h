#pragma once

#include <QString>

namespace platform {

/// Turns a path text as the program composes it (Windows separators, plain joining)
/// into a path the running platform's file functions accept. Every file-system
/// access goes through here so that nothing else needs to know about separators.
QString nativePath(const QString& pathText);

/// The path text of a chosen folder or file as the platform reports it: the path with the
/// platform's own separators (backslashes on Windows).
QString pathTextOf(const QString& path);

} // namespace platform
