#include "textfile.h"

#include "nativepath.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

void writeTextLines(const QString& pathText, const QStringList& lines) {
    QFile file(nativePath(pathText));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw std::runtime_error(
            QStringLiteral("%1 (%2)").arg(pathText, file.errorString()).toStdString());
    }
    QStringEncoder encode(QStringConverter::System);
    for (const QString& line : lines) {
        const QByteArray bytes = encode(line + QStringLiteral("\r\n"));
        if (file.write(bytes) != bytes.size()) {
            throw std::runtime_error(
                QStringLiteral("%1 (%2)").arg(pathText, file.errorString()).toStdString());
        }
    }
    if (!file.flush()) {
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

QStringList readTextLines(const QString& pathText) {
    const QString native = nativePath(pathText);
    QFile file(native);
    if (!QFileInfo::exists(native)) {
        throw FileNotFoundError(
            QStringLiteral("%1 (No such file or directory)").arg(pathText).toStdString());
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(
            QStringLiteral("%1 (%2)").arg(pathText, file.errorString()).toStdString());
    }
    QStringDecoder decode(QStringConverter::System);
    const QString text = decode(file.readAll());
    return splitLines(text);
}

} // namespace platform
