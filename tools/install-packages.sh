#!/usr/bin/env bash
# Installs what Velmora needs on Debian 12: the compiler and build tools, Qt 6, DRC and SoX,
# PortAudio and FFTW for the measurement tool, the fonts, and Xvfb for running the program
# without a display. With --tests also GoogleTest, Google Benchmark, clang with its libFuzzer
# and sanitizer runtimes, and clang-format, which only the tests, the benchmarks, the fuzz
# targets and the format check need.
# usage: install-packages.sh [--tests]
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git
    qt6-base-dev libgl-dev
    drc sox
    portaudio19-dev libfftw3-dev
    fonts-liberation
    xvfb x11-apps imagemagick xauth
)
if [ "${1:-}" = "--tests" ]; then
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev clang-format)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
