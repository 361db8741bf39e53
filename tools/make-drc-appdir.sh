#!/usr/bin/env bash
# Assembles a DRC application directory from Debian's drc and sox packages and our own
# programs, laid out as Velmora expects it on every platform:
#   Rec_imp.win32/        the measurement tool, as rec_impDS.exe and rec_impAsio.exe
#   drc-3.2.3/sample/     drc.exe, <type><rate>.drc for five types and four rates, and the
#                         files those configurations name
#   sox-14.3.2/sox.exe    SoX with the option spelling of SoX 14.3
#   ConvolverFilters/     where the stereo filters land
#
# usage: make-drc-appdir.sh DIRECTORY [--rec-imp PROGRAM] [--simulated]
#   --rec-imp PROGRAM  install this measurement tool binary under both names
#   --simulated        switch the measurement tool's simulated room on for this directory
#                      (Rec_imp.win32/simulated-device, which also sets its level)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
target=""
rec_imp=""
simulated=0
while [ $# -gt 0 ]; do
    case "$1" in
        --rec-imp) rec_imp=$2; shift 2 ;;
        --simulated) simulated=1; shift ;;
        -*) echo "unknown option: $1" >&2; exit 2 ;;
        *) target=$1; shift ;;
    esac
done
if [ -z "$target" ]; then
    echo "usage: $0 DIRECTORY [--rec-imp PROGRAM] [--simulated]" >&2
    exit 2
fi

drc_share=/usr/share/drc
for needed in /usr/bin/drc /usr/bin/sox "$drc_share/config"; do
    if [ ! -e "$needed" ]; then
        echo "missing $needed: install Debian's drc and sox packages" >&2
        exit 1
    fi
done

sample="$target/drc-3.2.3/sample"
mkdir -p "$target/Rec_imp.win32" "$sample" "$target/sox-14.3.2" "$target/ConvolverFilters"

ln -sfn /usr/bin/drc "$sample/drc.exe"
install -m 755 "$here/sox-shim.sh" "$target/sox-14.3.2/sox.exe"

# Debian keeps one folder per rate ("44.1 kHz/soft-44.1.drc"); Velmora names the
# configuration by type and rate in hertz ("soft44100.drc").
declare -A rates=([44100]="44.1" [48000]="48.0" [88200]="88.2" [96000]="96.0")
for rate in "${!rates[@]}"; do
    short=${rates[$rate]}
    for type in erb minimal soft normal strong; do
        config="$drc_share/config/$short kHz/$type-$short.drc"
        install -m 644 "$config" "$sample/$type$rate.drc"
        # Copy the data files the configuration names (target and microphone curves), so
        # DRC finds them in the sample folder it runs in.
        sed -n -E 's/^[[:space:]]*[A-Za-z]+(PointsFile)[[:space:]]*=[[:space:]]*([^[:space:]#]+).*/\2/p' \
            "$config" | while read -r named; do
            [ -e "$sample/$named" ] && continue
            found=$(find "$drc_share" -type f -name "$named" -print -quit)
            if [ -n "$found" ]; then
                install -m 644 "$found" "$sample/$named"
            fi
        done
    done
done

if [ -n "$rec_imp" ]; then
    install -m 755 "$rec_imp" "$target/Rec_imp.win32/rec_impDS.exe"
    install -m 755 "$rec_imp" "$target/Rec_imp.win32/rec_impAsio.exe"
fi
settings="$target/Rec_imp.win32/simulated-device"
if [ "$simulated" = 1 ]; then
    cat > "$settings" <<'EOF'
# While this file is here, the measurement tool lists and records a simulated room (two
# loudspeakers and a measurement microphone) after the real sound devices. Delete the file
# to switch the simulation off.
#
# level: the recording's peak in dB relative to full scale. Above 0 the recording clips;
# below -35 it is too weak.
level = -12
EOF
else
    rm -f "$settings"
fi
echo "Assembled a DRC application directory in $target"
