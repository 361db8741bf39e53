/*
 * Builds paths and qrc locations for packaged resources by putting one fixed folder before the
 * bare name; a location is given only for an existing resource.
 */
#include "packagedresources.h"

#include <QFileInfo>

namespace packagedresources {

namespace {
const QString folder = QStringLiteral("/velmora/");
}

QString path(const QString& name) {
    return QLatin1Char(':') + folder + name;
}

std::optional<QUrl> location(const QString& name) {
    if (!QFileInfo::exists(path(name))) {
        return std::nullopt;
    }
    QUrl url;
    url.setScheme(QStringLiteral("qrc"));
    url.setPath(folder + name);
    return url;
}

} // namespace packagedresources
