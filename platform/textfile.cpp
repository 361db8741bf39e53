#include "textfile.h"

#include "nativepath.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <iostream>

namespace platform {

bool writeAllBytes(QFileDevice& file, const QByteArray& bytes) {
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            return false;
        }
        written += count;
    }
    return true;
}

void writeTextLines(const QString& pathText, const QStringList& lines) {
    QFile file(nativePath(pathText));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        throw std::runtime_error(
            QStringLiteral("%1 (%2)").arg(pathText, file.errorString()).toStdString());
    }
    QStringEncoder encode(QStringConverter::System);
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += encode(line + QStringLiteral("\r\n"));
    }
    if (!writeAllBytes(file, bytes)) {
        throw std::runtime_error(
            QStringLiteral("%1 (%2)").arg(pathText, file.errorString()).toStdString());
    }
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start));
            if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n')) {
                ++i;
            }
            start = i + 1;
        }
        ++i;
    }
    if (start < size) {
        lines.append(text.mid(start));
    }
    return lines;
}

namespace {

// Opens a file for reading; throws as readTextLines promises.
void openForReading(QFile& file, const QString& pathText) {
    if (!QFileInfo::exists(file.fileName())) {
        throw FileNotFoundError(
            QStringLiteral("%1 (No such file or directory)").arg(pathText).toStdString());
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw FileOpenError(
            QStringLiteral("%1 (%2)").arg(pathText, file.errorString()).toStdString());
    }
}

} // namespace

QStringList decodeLines(const QByteArray& bytes) {
    // The whole file is decoded at once: a stateful decoder would keep an incomplete
    // character at the end for a next call that never comes, and lose its line.
    QStringDecoder decode(QStringConverter::System, QStringConverter::Flag::Stateless);
    return splitLines(decode(bytes));
}

QStringList readTextLines(const QString& pathText) {
    QFile file(nativePath(pathText));
    openForReading(file, pathText);
    return decodeLines(file.readAll());
}

TextLines readTextLines(const QString& pathText, qint64 maxBytes) {
    QFile file(nativePath(pathText));
    openForReading(file, pathText);
    // In pieces: one read of the limit would reserve all of it for a report of a few lines.
    QByteArray bytes;
    while (bytes.size() <= maxBytes) {
        const QByteArray piece = file.read(std::min<qint64>(maxBytes + 1 - bytes.size(), 65536));
        if (file.error() != QFileDevice::NoError) {
            // Not the end of the report: what was read so far would pass for all of it.
            throw std::runtime_error(QStringLiteral("%1 cannot be read (%2)")
                                         .arg(pathText, file.errorString())
                                         .toStdString());
        }
        if (piece.isEmpty()) {
            break;
        }
        bytes += piece;
    }
    TextLines read;
    if (bytes.size() > maxBytes) {
        read.cut = true;
        bytes.truncate(maxBytes);
        // A line cut in two would be read as a line of its own: a device number 12 for 123.
        // CR and LF never occur inside a multi-byte character, so cutting there is safe.
        const qsizetype lastEnd = std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r'));
        bytes.truncate(lastEnd + 1);
    }
    read.lines = decodeLines(bytes);
    return read;
}

QStringList readToolReport(const QString& pathText) {
    TextLines read = readTextLines(pathText, toolReportSizeLimit);
    if (read.cut) {
        std::cerr << pathText.toStdString() << " is too long: only its first "
                  << toolReportSizeLimit << " bytes were read" << std::endl;
    }
    return std::move(read.lines);
}

QString trimmedText(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start).unicode() <= 32) {
        ++start;
    }
    while (end > start && text.at(end - 1).unicode() <= 32) {
        --end;
    }
    return text.mid(start, end - start);
}

} // namespace platform
