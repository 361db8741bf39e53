#!/usr/bin/env bash
# Compares a standard run of the five filter types at 44100 through Velmora's DrcProcessor
# (A) with the same DRC and SoX commands typed into a plain shell script (B), on the same
# impulse responses. The runs alternate A B A B ..., each in a fresh copy of one DRC
# application directory, and both are timed alike from outside, process start included.
# Every pair must produce byte-identical WAV filters. Prints each pair, then the median of
# the ratios A/B with their spread.
# usage: bench/standard-run.sh [BUILD_DIR] [PAIRS]   (PAIRS at least 3, 5 by default)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$top/build}
pairs=${2:-5}
if [ "$pairs" -lt 3 ]; then
    echo "at least 3 pairs, not $pairs" >&2
    exit 2
fi
cmake --build "$build" --target standard_run_bench >/dev/null
velmora="$build/bench/standard_run_bench"
by_hand="$top/bench/standard-run-by-hand.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
bash "$top/tools/make-drc-appdir.sh" "$scratch/template" >/dev/null
"$velmora" --responses "$scratch/template"
# One untimed run first: it writes the target points file both sides read, and it warms
# the file cache for the timed runs.
mkdir -p "$scratch/warm"
"$velmora" "$scratch/template" "$scratch/warm"
rm -f "$scratch/template/ConvolverFilters/"*

# Seconds that one side's command takes in a fresh copy of the directory.
timed() {
    local side=$1
    rm -rf "$scratch/$side"
    cp -a "$scratch/template" "$scratch/$side"
    mkdir -p "$scratch/$side/work"
    local start=$EPOCHREALTIME
    if [ "$side" = A ]; then
        "$velmora" "$scratch/A" "$scratch/A/work" >/dev/null 2>&1
    else
        bash "$by_hand" "$scratch/B" >/dev/null 2>&1
    fi
    local end=$EPOCHREALTIME
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", e - s }'
}

ratios=()
echo "five types at 44100, Velmora (A) and the plain shell script (B), $pairs pairs"
for ((i = 1; i <= pairs; i++)); do
    a=$(timed A)
    b=$(timed B)
    wavs=$(cd "$scratch/A/ConvolverFilters" && ls)
    [ "$(echo "$wavs" | wc -w)" = 5 ] || { echo "Velmora wrote: $wavs" >&2; exit 1; }
    for wav in $wavs; do
        cmp -s "$scratch/A/ConvolverFilters/$wav" "$scratch/B/ConvolverFilters/$wav" || {
            echo "pair $i: $wav differs between Velmora and the plain script" >&2
            exit 1
        }
    done
    ratio=$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f", a / b }')
    ratios+=("$ratio")
    echo "pair $i: A $a s, B $b s, A/B $ratio, 5 WAV files byte-identical"
done
printf '%s\n' "${ratios[@]}" | sort -n | awk '
    { r[NR] = $1 }
    END {
        m = (NR % 2) ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2
        printf "median A/B %.3f, spread %.3f to %.3f over %d pairs\n", m, r[1], r[NR], NR
    }'
