#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace platform {

/// A file that cannot be opened for reading, missing or unreadable, told apart from a
/// failure while reading because callers print their own fixed text for it.
class FileOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file that does not exist.
class FileNotFoundError : public FileOpenError {
public:
    using FileOpenError::FileOpenError;
};

/// Writes all bytes to a file opened unbuffered. A write that stops short (a disk that
/// fills up half-way) reports no error of its own, so the rest is written again: that
/// write fails with the system's reason, and the file's error text is then that reason,
/// not "Unknown error". Gives false on failure.
bool writeAllBytes(QFileDevice& file, const QByteArray& bytes);

/// Writes each line followed by CR LF in the platform's default character encoding,
/// creating the file or emptying it first. Throws std::runtime_error on failure.
void writeTextLines(const QString& pathText, const QStringList& lines);

/// Reads a text file in the platform's default character encoding and splits it at
/// CR LF, LF or a lone CR. A final line without terminator counts; a terminator at the
/// very end does not start another line. Throws FileNotFoundError when the file does not
/// exist, FileOpenError when it cannot be opened and std::runtime_error when it cannot be
/// read.
QStringList readTextLines(const QString& pathText);

/// The lines of a file read up to a limit, and whether the file went on beyond it.
struct TextLines {
    QStringList lines;
    bool cut = false;
};

/// As readTextLines, reading at most maxBytes: for output of outside tools, which can be
/// of any size. When the file is longer, only the lines that end within the limit count.
TextLines readTextLines(const QString& pathText, qint64 maxBytes);

/// How much of an outside tool's report is read: far beyond any real device listing or
/// recording report, so that a tool that floods its report floods neither memory nor the
/// console, nor holds the window that waits for it.
constexpr qint64 toolReportSizeLimit = 1 << 20;

/// The lines of a report an outside tool wrote, read up to toolReportSizeLimit; says on
/// standard error when the report went on beyond it. Throws as readTextLines.
QStringList readToolReport(const QString& pathText);

/// The text without the characters with codes up to 32 (blanks and control characters) at
/// either end, as lines of the outside programs' reports are trimmed.
QString trimmedText(const QString& text);

/// Splits text at CR LF, LF or CR as readTextLines does.
QStringList splitLines(const QString& text);

/// Decodes a file's bytes in the platform's default character encoding and splits them
/// into lines. Bytes that do not decode become replacement characters, so every byte
/// sequence gives as many lines as its line terminators say.
QStringList decodeLines(const QByteArray& bytes);

} // namespace platform
