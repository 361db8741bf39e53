/*
 * Builds the environment for child processes. withHugePageTunable adds glibc.malloc.hugetlb=1 to a
 * GLIBC_TUNABLES text unless that tunable is already set there, and childEnvironment applies it to
 * a copy of the system environment only where the C library is glibc.
 */
#include "childenvironment.h"

#include <QStringList>

#include <cstdlib>

namespace platform {

namespace {

const QString tunablesVariable = QStringLiteral("GLIBC_TUNABLES");
const QString hugePageName = QStringLiteral("glibc.malloc.hugetlb");

} // namespace

QString withHugePageTunable(const QString& tunables) {
    // glibc reads "name=value" entries separated by colons and skips what has no "=".
    for (const QString& entry : tunables.split(QLatin1Char(':'))) {
        // Both tests are needed: an entry that is the bare name without "=" is skipped by glibc,
        // so it does not count as set. For "glibc.malloc.hugetlb=0" the text comes back unchanged.
        if (entry.section(QLatin1Char('='), 0, 0) == hugePageName &&
            entry.contains(QLatin1Char('='))) {
            return tunables;
        }
    }
    const QString setting = hugePageName + QStringLiteral("=1");
    // No colon is added after an empty text or a trailing colon: "" becomes
    // "glibc.malloc.hugetlb=1" and "a=1" becomes "a=1:glibc.malloc.hugetlb=1".
    if (tunables.isEmpty() || tunables.endsWith(QLatin1Char(':'))) {
        return tunables + setting;
    }
    return tunables + QLatin1Char(':') + setting;
}

QProcessEnvironment childEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifdef __GLIBC__
    environment.insert(tunablesVariable, withHugePageTunable(environment.value(tunablesVariable)));
#endif
    return environment;
}

} // namespace platform
