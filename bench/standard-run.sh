#!/usr/bin/env bash
# Compares one standard run of the five filter types at 44100 through Velmora's
# DrcProcessor with the same DRC and SoX commands run by a plain shell script, on the
# same impulse responses, and prints both times and their ratio.
# usage: bench/standard-run.sh [BUILD_DIR]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$top/build}
cmake --build "$build" --target standard_run_bench >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
bash "$top/tools/make-drc-appdir.sh" "$scratch/app" >/dev/null
mkdir -p "$scratch/work" "$scratch/plain"

velmora=$("$build/bench/standard_run_bench" "$scratch/app" "$scratch/work")

# The same work without Velmora: DRC per channel, the right forced onto the left's
# centre, then SoX, run straight from a shell.
sample="$scratch/app/drc-3.2.3/sample"
out="$scratch/app/ConvolverFilters"
start=$(date +%s.%N)
(
    cd "$sample"
    for type in erb minimal soft normal strong; do
        tag=${type^^}
        drc --PSPointsFile="$sample/VelmoraCustomizedPoints.txt" \
            --BCInFile=LeftSpeakerImpulseResponse44100.pcm \
            --PSOutFile=LeftSpeaker44100$tag.pcm "$type"44100.drc > "$scratch/plain/left.txt" 2>&1
        centre=$(sed -n 's/^Impulse center found at sample \([0-9]*\)\..*/\1/p' "$scratch/plain/left.txt" | tail -1)
        drc --PSPointsFile="$sample/VelmoraCustomizedPoints.txt" \
            --BCInFile=RightSpeakerImpulseResponse44100.pcm \
            --PSOutFile=RightSpeaker44100$tag.pcm --BCImpulseCenterMode=M \
            --BCImpulseCenter="$centre" "$type"44100.drc > "$scratch/plain/right.txt" 2>&1
        mv -f LeftSpeaker44100$tag.pcm RightSpeaker44100$tag.pcm "$out/"
        sox -M -t raw -b 32 -c 1 -e floating-point -r 44100 "$out/LeftSpeaker44100$tag.pcm" \
            -t raw -b 32 -c 1 -e floating-point -r 44100 "$out/RightSpeaker44100$tag.pcm" \
            -t wav -b 32 -e floating-point -r 44100 "$out/Plain44100$tag.wav"
        rm -f "$out/LeftSpeaker44100$tag.pcm" "$out/RightSpeaker44100$tag.pcm"
    done
)
end=$(date +%s.%N)

awk -v v="$velmora" -v s="$start" -v e="$end" 'BEGIN {
    plain = e - s
    printf "five types at 44100: Velmora %.2f s, plain shell %.2f s, ratio %.3f\n", v, plain, v / plain
}'
