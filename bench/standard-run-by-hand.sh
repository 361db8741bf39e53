#!/usr/bin/env bash
# What a user would type to make the five standard filters at 44100 without Velmora: DRC
# per channel, the right channel forced onto the left's impulse centre, then SoX merging
# the two into one stereo WAV, in the DRC application directory APPDIR (which holds the
# impulse responses and the target points file Velmora writes).
# usage: bench/standard-run-by-hand.sh APPDIR
set -euo pipefail
sample="$1/drc-3.2.3/sample"
out="$1/ConvolverFilters"
points="$sample/VelmoraCustomizedPoints.txt"
cd "$sample"
for type in erb minimal soft normal strong; do
    tag=${type^^}
    drc --PSPointsFile="$points" --BCInFile=LeftSpeakerImpulseResponse44100.pcm \
        --PSOutFile="LeftSpeaker44100$tag.pcm" "$type"44100.drc > left.txt 2>&1
    centre=$(sed -n 's/^Impulse center found at sample \([0-9]*\)\..*/\1/p' left.txt | tail -1)
    drc --PSPointsFile="$points" --BCInFile=RightSpeakerImpulseResponse44100.pcm \
        --PSOutFile="RightSpeaker44100$tag.pcm" --BCImpulseCenterMode=M \
        --BCImpulseCenter="$centre" "$type"44100.drc > right.txt 2>&1
    mv -f "LeftSpeaker44100$tag.pcm" "RightSpeaker44100$tag.pcm" "$out/"
    sox -M -t raw -b 32 -c 1 -e floating-point -r 44100 "$out/LeftSpeaker44100$tag.pcm" \
        -t raw -b 32 -c 1 -e floating-point -r 44100 "$out/RightSpeaker44100$tag.pcm" \
        -t wav -b 32 -e floating-point -r 44100 "$out/Stereo44100$tag.wav"
    rm -f "$out/LeftSpeaker44100$tag.pcm" "$out/RightSpeaker44100$tag.pcm"
done
