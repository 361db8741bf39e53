#!/usr/bin/env bash
# Installs what is needed, builds Velmora and runs every test, the end-to-end tests on the
# real DRC and SoX included.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

bash tools/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
