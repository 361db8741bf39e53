#pragma once

#include <QString>

#include <stdexcept>

namespace platform {

/// Turns a path text as the program composes it (Windows separators, plain joining)
/// into a path the running platform's file functions accept. Every file-system
/// access goes through here so that nothing else needs to know about separators.
QString nativePath(const QString& pathText);

/// The path text of a chosen folder or file as the platform reports it: the path with the
/// platform's own separators (backslashes on Windows).
QString pathTextOf(const QString& path);

/// A path text that no command line can carry, refused before anything runs.
class UnfitPathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whether the path text of a chosen folder or file can be written into a command line or
/// a batch file and still name that folder or file. A double quote or a line break cannot
/// stand in a Windows file name and cannot be quoted on a cmd.exe line: written there, it
/// would end the path's quotes or its line and let the rest act as commands of their own.
/// Off Windows a backslash is an ordinary character of a name, but path texts use it as the
/// separator: a folder named "..\..\x" would lead two levels up, out of the chosen one.
bool fitsOnCommandLine(const QString& pathText);

/// Throws UnfitPathError, naming the path, when it does not fit on a command line.
void requireFitsOnCommandLine(const QString& pathText);

/// Says on standard error, as requireFitsOnCommandLine would throw it, that a path just
/// chosen does not fit on a command line; it is kept, and every run with it is refused.
void warnUnlessFitsOnCommandLine(const QString& pathText);

} // namespace platform
