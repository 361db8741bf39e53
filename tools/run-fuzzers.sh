#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build side by side for a while, each from its seed inputs
# in fuzz/corpus/ (left unchanged; what the fuzzer finds new goes into the build folder).
# Fails when one finds a crash, a leak or a broken property; the input that shows it is
# kept in BUILD/fuzz-artifacts/.
# usage: run-fuzzers.sh BUILD SECONDS
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "$1" && pwd)
seconds=$2

names=(devicelisting optionsfile textfile impulsecentre batchline)
mkdir -p "$build/fuzz-artifacts" "$build/fuzz-logs"
pids=()
for name in "${names[@]}"; do
    mkdir -p "$build/fuzz-corpus/$name"
    "$build/fuzz/${name}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-artifacts/${name}-" \
        "$build/fuzz-corpus/$name" "$top/fuzz/corpus/$name" \
        >"$build/fuzz-logs/$name.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!names[@]}"; do
    name=${names[$i]}
    if wait "${pids[$i]}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-logs/$name.log")
        echo "fuzz $name: ${runs:-?} inputs in ${seconds} s, no fault"
    else
        failed=1
        echo "fuzz $name: FAULT, see $build/fuzz-logs/$name.log" >&2
        grep -E "ERROR|property broken|runtime error|Test unit written" \
            "$build/fuzz-logs/$name.log" >&2 || true
    fi
done
exit $failed
