#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace platform {

/// The GLIBC_TUNABLES text with glibc's malloc told to back its large blocks with
/// transparent huge pages ("glibc.malloc.hugetlb=1") added to the tunables already there.
/// A text that already sets glibc.malloc.hugetlb comes back unchanged: the user's own
/// choice wins, "=0" (off) included.
QString withHugePageTunable(const QString& tunables);

/// The environment for every program this program starts: this process's own, where the C
/// library is glibc with the huge-page tunable merged into GLIBC_TUNABLES.
///
/// DRC allocates a few hundred megabytes and touches every page; where the kernel gives
/// huge pages only on request ("madvise", a common default) those fault in 4 KiB at a time
/// and a fifth of DRC's time goes to the faults. The tunable asks for huge pages and
/// changes no result; where huge pages are switched off it simply gains nothing.
QProcessEnvironment childEnvironment();

} // namespace platform
