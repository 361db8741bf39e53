#pragma once

#include <QString>

#include <sys/types.h>

/// Writes a stand-in outside program that starts a child of its own and then waits for
/// it for a minute. The child's process id goes into "child.pid" next to the program.
void writeHangingTool(const QString& path);

/// The id of the hanging tool's child once it has written it (waits up to 10 s); 0 when
/// it never did.
pid_t waitForChild(const QString& toolPath);

/// Whether the process has ended within the time given: gone, or a zombie that nobody
/// has reaped yet (a container's first process may never reap its orphans).
bool endsWithin(pid_t pid, int milliseconds);
