#!/usr/bin/env bash
# Starts Velmora on a Debian 12 machine: installs what is needed, builds, assembles a DRC
# application directory in build/appdir and starts Velmora there, so that the directory is
# both its working directory and its default DRC application directory.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

bash tools/build.sh

appdir="$top/build/appdir"
# The measurement tool, with its simulated room switched on, so that the whole road can be
# walked without sound hardware.
appdir_args=(--rec-imp "$top/build/tools/recimp/rec_imp" --simulated)
# The script only adds and refreshes the programs and configurations: an existing
# directory keeps the recordings, filters and settings of earlier runs.
bash tools/make-drc-appdir.sh "$appdir" "${appdir_args[@]}"

cd "$appdir"
exec "$top/build/app/Velmora"
