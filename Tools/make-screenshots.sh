#!/bin/sh
# Makes the four pictures of the closing note (menu, level at rest, run in flight, victory) with
# the offscreen driver, on the picture-test map, fixed step and seed, so they come out the same
# every time. Usage: Tools/make-screenshots.sh OUTDIR [EXECUTABLE]
set -eu
Out=${1:?usage: $0 OUTDIR [EXECUTABLE]}
Exe=${2:-$(dirname "$0")/../build/Solvanta}
mkdir -p "$Out"
Out=$(cd "$Out" && pwd)
Script=$(mktemp)
trap 'rm -f "$Script"' EXIT
cat >"$Script" <<SCRIPT
60 screenshot $Out/level.png
62 key SpaceBar down
64 key SpaceBar up
88 screenshot $Out/run.png
170 screenshot $Out/victory.png
SCRIPT
export SDL_AUDIODRIVER=dummy
Common="--offscreen --resolution 1280x720 --fixed-dt 0.016666 --seed 11"
"$Exe" $Common --frames 8 --screenshot "$Out/menu.png"
"$Exe" $Common --level TestPicture --frames 172 --input "$Script"
ls "$Out"/menu.png "$Out"/level.png "$Out"/run.png "$Out"/victory.png
