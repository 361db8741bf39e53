#include "nativepath.h"

#include <QDir>

namespace platform {

QString nativePath(const QString& pathText) {
#ifdef Q_OS_WIN
    return pathText;
#else
    QString native = pathText;
    native.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return native;
#endif
}

QString pathTextOf(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace platform
