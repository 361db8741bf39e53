/*
 * Turns program path texts into platform paths and checks whether a path text can be written into
 * a command line. A failed check either throws or warns on standard error.
 */
#include "nativepath.h"

#include <QDir>

#include <iostream>
#include <string>

namespace platform {

QString nativePath(const QString& pathText) {
#ifdef Q_OS_WIN
    return pathText;
#else
    QString native = pathText;
    // Off Windows each backslash becomes a slash, so "a\b" opens as "a/b".
    native.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return native;
#endif
}

QString pathTextOf(const QString& path) {
    return QDir::toNativeSeparators(path);
}

bool fitsOnCommandLine(const QString& pathText) {
#ifndef Q_OS_WIN
    // Off Windows a backslash would be read as a separator, so any backslash fails the check.
    if (pathText.contains(QLatin1Char('\\'))) {
        return false;
    }
#endif
    return !pathText.contains(QLatin1Char('"')) && !pathText.contains(QLatin1Char('\r')) &&
           !pathText.contains(QLatin1Char('\n'));
}

namespace {

std::string refusal(const QString& pathText) {
    // The path is shown on one line, its line breaks written as \r and \n.
    QString shown = pathText;
    // Line breaks are written out as \r and \n, which keeps the message on one line.
    shown.replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QStringLiteral("The path %1 holds a double quote, a line break or a backslash in a "
                          "name, which no command line can carry: nothing is run with it.")
        .arg(shown)
        .toStdString();
}

} // namespace

void requireFitsOnCommandLine(const QString& pathText) {
    if (!fitsOnCommandLine(pathText)) {
        throw UnfitPathError(refusal(pathText));
    }
}

void warnUnlessFitsOnCommandLine(const QString& pathText) {
    if (!fitsOnCommandLine(pathText)) {
        // The path is only reported here; nothing is thrown.
        std::cerr << refusal(pathText) << std::endl;
    }
}

} // namespace platform
