#pragma once

#include <QString>
#include <QUrl>

#include <optional>

/// The program's packaged resources (the icon, the help pages and their screenshots) lie
/// together in one resource folder and are looked up there by bare name.
namespace packagedresources {

/// The resource's path, whether or not it is packaged (for loaders that cope with a
/// missing resource themselves, such as a window icon).
QString path(const QString& name);

/// The resource's location, or nothing when no resource of that name is packaged.
std::optional<QUrl> location(const QString& name);

} // namespace packagedresources
