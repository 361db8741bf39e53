#!/usr/bin/env bash
# Starts Velmora on a Debian 12 machine: installs what is needed, builds, assembles a DRC
# application directory in build/appdir and starts Velmora there, so that the directory is
# both its working directory and its default DRC application directory.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

bash tools/build.sh

appdir="$top/build/appdir"
# Further arguments for the directory script: the measurement tool to install
# (--rec-imp PROGRAM) and its simulated device (--simulated).
appdir_args=()
# The script only adds and refreshes the programs and configurations: an existing
# directory keeps the recordings, filters and settings of earlier runs.
bash tools/make-drc-appdir.sh "$appdir" "${appdir_args[@]}"

cd "$appdir"
exec "$top/build/app/Velmora"
