#include "fakedrc.h"

#include "testfolder.h"

#include <QFile>

namespace {

// A run with --BCImpulseCenter is the right channel and one without is the left. Only the left
// prints the centre line, and a failing mode exits with 1 before any output is written. The output
// is 256 repeats of a four-byte group, written to the --PSOutFile path.
const char* const script = R"(#!/bin/sh
here=$(dirname "$0")
mode=$(cat "$here/fake-drc-mode" 2>/dev/null)
delay=$(cat "$here/fake-drc-delay" 2>/dev/null)
out=""; forced=""
for a in "$@"; do
    printf '%s\n' "$a" >> "$here/args.txt"
    case "$a" in
        --PSPointsFile=*) cp "${a#--PSPointsFile=}" "$here/points-seen-by-drc.txt" ;;
        --PSOutFile=*) out=${a#--PSOutFile=} ;;
        --BCImpulseCenter=*) forced=${a#--BCImpulseCenter=} ;;
    esac
done
echo "--" >> "$here/args.txt"
echo "start $out" >> "$here/journal.txt"
[ -n "$delay" ] && sleep "$delay"
[ "$mode" = fail-right ] && [ -n "$forced" ] && { echo "Error on the right"; exit 1; }
[ "$mode" = fail-left ] && [ -z "$forced" ] && { echo "Error on the left"; exit 1; }
if [ -z "$forced" ]; then
    if [ "$mode" = no-dot ]; then echo "Impulse center found at sample 4096"
    else echo "Impulse center found at sample 4096."; fi
fi
printf '\000\000\000\077%.0s' $(seq 1 256) > "$out"
echo "end $out" >> "$here/journal.txt"
)";

// Exits with 2 when any .pcm argument names no file; otherwise it empties the file named by the
// last argument.
const char* const soxScript = R"(#!/bin/sh
for arg do
    case "$arg" in *.pcm) [ -f "$arg" ] || exit 2 ;; esac
    out=$arg
done
: > "$out"
)";

QString sampleFolder(const QString& root) {
    return root + "/drc-3.2.3/sample";
}

} // namespace

void installFakeDrc(const QString& root) {
    writeProgram(sampleFolder(root) + "/drc.exe", script);
}

void installFakeSox(const QString& root) {
    writeProgram(root + "/sox-14.3.2/sox.exe", soxScript);
}

QList<QStringList> fakeDrcRuns(const QString& root) {
    // The log starts with one open run. Each "--" closes it and opens the next, so after the final
    // "--" one empty list trails; for example "a\nb\n--\nc\n--\n" gives [[a, b], [c]].
    QList<QStringList> runs{{}};
    for (const QString& line :
         QString::fromUtf8(readAll(sampleFolder(root) + "/args.txt")).split('\n')) {
        if (line == "--") {
            runs.append(QStringList());
        } else if (!line.isEmpty()) {
            runs.last().append(line);
        }
    }
    // With no args.txt the text is empty, so only the starting list exists, and removing it
    // returns no runs.
    runs.removeLast();
    return runs;
}
