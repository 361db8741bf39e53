#!/usr/bin/env bash
# Installs what Velmora needs on Debian 12 and builds it in build/.
# usage: build.sh [--tests]
#   without --tests: only the program and the measurement tool
#   --tests:         also the tests and the benchmarks (needs GoogleTest and Google Benchmark)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if [ "${1:-}" = "--tests" ]; then
    bash tools/install-packages.sh --tests
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_BUILD_TESTS=ON
    cmake --build build
else
    bash tools/install-packages.sh
    # An earlier test build keeps its setting; a fresh one builds no tests. Once configured,
    # the build configures itself again when a CMake file changes.
    if [ ! -f build/build.ninja ]; then
        cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    # Quiet when all is up to date: the build's output shows only when something is rebuilt.
    plan=$(ninja -C build -n Velmora rec_imp)
    if ! grep -qx 'ninja: no work to do.' <<<"$plan"; then
        cmake --build build --target Velmora rec_imp
    fi
fi
