#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace platform {

/// A file that does not exist, told apart from other read failures because several
/// callers print their own fixed text for it.
class FileNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Writes each line followed by CR LF in the platform's default character encoding,
/// creating the file or emptying it first. Throws std::runtime_error on failure.
void writeTextLines(const QString& pathText, const QStringList& lines);

/// Reads a text file in the platform's default character encoding and splits it at
/// CR LF, LF or a lone CR. A final line without terminator counts; a terminator at the
/// very end does not start another line. Throws FileNotFoundError when the file does not
/// exist and std::runtime_error when it cannot be read.
QStringList readTextLines(const QString& pathText);

/// Splits text at CR LF, LF or CR as readTextLines does.
QStringList splitLines(const QString& text);

} // namespace platform
