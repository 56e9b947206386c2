#!/bin/sh
# Makes the pictures of the closing note with the offscreen driver, fixed step and seed, so they
# come out the same every time: the menu, and on the picture-test map a level at rest, a run in
# flight and the victory; then Level4 (a magnet zone, its aim) and Level8 (a magnet zone and a
# wormhole pair) once the camera has settled. Usage: Tools/make-screenshots.sh OUTDIR [EXECUTABLE]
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
"$Exe" $Common --level Level4 --frames 300 --screenshot "$Out/level4.png"
"$Exe" $Common --level Level8 --frames 300 --screenshot "$Out/level8.png"
ls "$Out"/menu.png "$Out"/level.png "$Out"/run.png "$Out"/victory.png "$Out"/level4.png "$Out"/level8.png
