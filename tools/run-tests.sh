#!/usr/bin/env bash
# Installs what is needed, checks the sources' format, builds Velmora with its tests and
# runs every test, the end-to-end tests on the real DRC and SoX included; then runs the quick
# tests once more in a build with AddressSanitizer and UndefinedBehaviorSanitizer (the slow
# DRC runs add nothing there); last, where clang is installed, runs each fuzz target for 30 s.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

bash tools/install-packages.sh --tests
bash tools/check-format.sh
bash tools/build.sh --tests
ctest --test-dir build --output-on-failure -j "$(nproc)"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON \
    -DVELMORA_BUILD_TESTS=ON
# Only the test programs that run here (each is named as its test), with what they need.
mapfile -t quick < <(ctest --test-dir build-sanitize -N -LE e2e | sed -n 's/^ *Test *#[0-9]*: //p')
cmake --build build-sanitize --target "${quick[@]}"
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" -LE e2e

# The fuzz targets need clang's libFuzzer; the set-up installs it with the tests' packages.
if command -v clang++ >/dev/null 2>&1; then
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_FUZZ=ON
    cmake --build build-fuzz
    bash tools/run-fuzzers.sh build-fuzz 30
else
    echo "clang++ is not installed: the fuzz targets are not run"
fi
