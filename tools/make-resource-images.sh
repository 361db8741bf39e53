#!/usr/bin/env bash
# Draws the packaged icon, the help's screenshots of the running program and the drawings of
# the media players again, into resources/. Run it whenever a tab changes, then rebuild.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

cmake -S . -B build -G Ninja
cmake --build build --target make-resource-images rec_imp

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The screenshots show Velmora started in a DRC application directory of its own.
appdir_args=(--rec-imp "$top/build/tools/recimp/rec_imp" --simulated)
bash tools/make-drc-appdir.sh "$work/appdir" "${appdir_args[@]}" >/dev/null
(cd "$work/appdir" &&
    QT_QPA_PLATFORM=offscreen "$top/build/tools/resourceimages/make-resource-images" "$top/resources")
cmake --build build
