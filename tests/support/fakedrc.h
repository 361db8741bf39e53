#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// Replaces DRC in a DRC application directory by a small script that acts towards Velmora
/// as DRC does: it writes the output file it is asked for and, for the left channel (no
/// forced centre), prints "Impulse center found at sample 4096.". Beside it, it notes what
/// it was given:
/// - "args.txt": its arguments, one to a line, "--" after each run;
/// - "journal.txt": "start FILE" and "end FILE" around each run;
/// - "points-seen-by-drc.txt": a copy of the target points file it was handed.
/// Files beside it steer it: "fake-drc-delay" holds the seconds each run takes;
/// "fake-drc-mode" holds "fail-left" or "fail-right" (that channel fails without output),
/// or "no-dot" (the centre line lacks its ".").
void installFakeDrc(const QString& root);

/// Replaces SoX in a DRC application directory by a script that, like SoX, writes the merged
/// file only when both channel files exist (an empty file).
void installFakeSox(const QString& root);

/// The arguments of each run of the stand-in DRC, in order.
QList<QStringList> fakeDrcRuns(const QString& root);
