#include "nativepath.h"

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

} // namespace platform
