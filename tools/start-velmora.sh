#!/usr/bin/env bash
# Starts Velmora on a Debian 12 machine: installs what is needed, builds the program and the
# measurement tool (not the tests), and starts Velmora in a DRC application directory that
# lies in the user's data folder, so that a clean build never deletes the settings,
# recordings and filters kept there.
# usage: start-velmora.sh [DIRECTORY]
#   DIRECTORY  the folder to start Velmora in; by default $XDG_DATA_HOME/velmora
#              (~/.local/share/velmora). The first start assembles a DRC application
#              directory there, with the measurement tool's simulated room switched on;
#              later starts keep its settings and data and only refresh the programs
#              copied from this build.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

appdir=${1:-${XDG_DATA_HOME:-$HOME/.local/share}/velmora}

bash tools/build.sh

if [ ! -e "$appdir/drc-3.2.3/sample/drc.exe" ]; then
    # The simulated room lets the whole road be walked without sound hardware; deleting
    # Rec_imp.win32/simulated-device switches it off.
    bash tools/make-drc-appdir.sh "$appdir" --rec-imp "$top/build/tools/recimp/rec_imp" \
        --simulated >/dev/null
else
    # Later starts keep the folder's settings, recordings and filters, but the programs it
    # runs are this build's, so an update reaches them.
    for tool in rec_impDS.exe rec_impAsio.exe; do
        install -D -m 755 "$top/build/tools/recimp/rec_imp" "$appdir/Rec_imp.win32/$tool"
    done
    install -D -m 755 tools/sox-shim.sh "$appdir/sox-14.3.2/sox.exe"
fi
appdir=$(cd "$appdir" && pwd)
echo "Starting Velmora in $appdir (its working directory, and its DRC application directory until you choose another)"
cd "$appdir"
exec "$top/build/app/Velmora"
