#!/usr/bin/env bash
# Benchmarks/run.sh [BUILD_DIR] [RUNS]: times the game beside the bare SDL reference program in the
# same run and prints one Markdown table with ratios. BUILD_DIR (default: build) must hold
# Solvanta, SolvantaBareReference and SolvantaBenchmarks (a release-like build: RelWithDebInfo).
#
# Start-up and peak memory are whole processes, game and reference taken in turn (A B A B ...)
# RUNS times each (default 11), medians. Frames, logic and travel come from the Google Benchmark
# suites (medians of 5 repetitions). Generated content (textures, music) is cached in a fresh
# directory of this run: "cold" is the first start with it empty, every other start is warm.
set -euo pipefail
BUILD=${1:-build}
RUNS=${2:-11}
GAME="$BUILD/Solvanta"
REF="$BUILD/SolvantaBareReference"
BENCH="$BUILD/SolvantaBenchmarks"
for Exe in "$GAME" "$REF" "$BENCH"; do
  [ -x "$Exe" ] || { echo "run.sh: $Exe is missing; build first: cmake --build $BUILD" >&2; exit 1; }
done
WORK=$(mktemp -d "${TMPDIR:-/tmp}/solvanta-perf-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
export SDL_AUDIODRIVER=dummy SOLVANTA_CACHE_DIR="$WORK/cache"
unset SOLVANTA_CONTENT_DIR

# One run of a command: prints "wall_ms cpu_ms peak_kb".
measure() {
  local Start End
  Start=$(date +%s%N)
  /usr/bin/time -o "$WORK/time" -f "%U %S %M" "$@" >/dev/null 2>&1 || { echo "run.sh: failed: $*" >&2; exit 1; }
  End=$(date +%s%N)
  awk -v W=$(( (End - Start) / 1000 )) '{ printf "%.2f %.2f %d\n", W / 1000, ($1 + $2) * 1000, $3 }' "$WORK/time"
}
median() { sort -n | awk '{ V[NR] = $1 } END { print (NR % 2) ? V[(NR + 1) / 2] : (V[NR / 2] + V[NR / 2 + 1]) / 2 }'; }
# pair NAME GAME_CMD -- REF_CMD: RUNS alternating runs of each, into $WORK/NAME.game and NAME.ref.
pair() {
  local Name=$1; shift
  local Game=() Ref=()
  while [ "$1" != "--" ]; do Game+=("$1"); shift; done; shift
  Ref=("$@")
  : > "$WORK/$Name.game"; : > "$WORK/$Name.ref"
  measure "${Game[@]}" >/dev/null; measure "${Ref[@]}" >/dev/null # warm-up
  for _ in $(seq "$RUNS"); do
    measure "${Game[@]}" >> "$WORK/$Name.game"
    measure "${Ref[@]}" >> "$WORK/$Name.ref"
  done
}
col() { awk -v C="$2" '{ print $C }' "$WORK/$1" | median; }
ROWS=()
row() { ROWS+=("| $1 | $2 | $3 | $4 | $5 |"); }
ratio() { awk -v A="$1" -v B="$2" 'BEGIN { printf "%.2f×", A / B }'; }

COLD=$(measure "$GAME" --offscreen --frames 1 --level Level1)
pair headless "$GAME" --headless --frames 1 --level Level1 -- "$REF" --headless
pair offscreen "$GAME" --offscreen --frames 1 --level Level1 -- "$REF" --offscreen --audio
pair offscreen_noaudio "$GAME" --offscreen --frames 1 --level Level1 -- "$REF" --offscreen
pair rss_offscreen "$GAME" --offscreen --frames 1 --level Level10 -- "$REF" --offscreen --audio
pair rss_headless "$GAME" --headless --frames 1 --level Level10 -- "$REF" --headless

G=$(col headless.game 1); R=$(col headless.ref 1)
row "start to exit, \`--headless --frames 1 --level Level1\`" "$G ms" "$R ms" "$(ratio "$G" "$R")" "≤ 3×"
G=$(col offscreen.game 1); GC=$(col offscreen.game 2); R=$(col offscreen.ref 1)
row "start to exit, \`--offscreen --frames 1 --level Level1\` (reference opens audio)" "$G ms ($GC ms CPU)" "$R ms" "$(ratio "$G" "$R")" "≤ 3×"
C=$(echo "$COLD" | cut -d' ' -f1)
row "… the same, the first start, its content cache empty (one run)" "$C ms" "$R ms" "$(ratio "$C" "$R")" ""
G=$(col offscreen_noaudio.game 1); R=$(col offscreen_noaudio.ref 1)
row "… the same beside a reference without audio" "$G ms" "$R ms" "$(ratio "$G" "$R")" ""

# Google Benchmark: medians of repetitions, times in the unit each benchmark reports.
"$BENCH" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_out_format=json \
  --benchmark_out="$WORK/bench.json" > /dev/null 2> "$WORK/bench.err" || { cat "$WORK/bench.err" >&2; exit 1; }
grep -q '"library_build_type": "debug"' "$WORK/bench.json" \
  && LIBNOTE="the Google Benchmark library reports a debug build (Debian's libbenchmark); it only runs the timing loop" || LIBNOTE=""
# Flattened to "NAME FIELD VALUE" lines (the JSON report puts one field on each line).
awk '/"name":/ { N = $2; gsub(/[",]/, "", N); sub(/\/iterations:[0-9]+/, "", N) } /^ *"[a-z_]+": [0-9.e+-]+,?$/ { K = $1; V = $2; gsub(/[":]/, "", K); sub(/,$/, "", V); print N, K, V }' \
  "$WORK/bench.json" > "$WORK/bench.txt"
field() { awk -v N="$1_median" -v K="$2" -v F="$3" '$1 == N && $2 == K { printf F "\n", $3 }' "$WORK/bench.txt"; }
bench() { field "$1" real_time "%.3g"; }
counter() { field "$1" "$2" "%.0f"; }

for Map in Level10 ScaleBoard_6x24 ScaleBoard_12x48 ScaleBoard_24x96; do
  B="BM_OffscreenFrame/$Map"
  G=$(field "$B" game_ms "%.3g"); R=$(field "$B" reference_ms "%.3g")
  case $Map in Level10) Target="≤ 1.15×";; ScaleBoard_24x96) Target="≤ 1.5×";; *) Target="";; esac
  row "offscreen frame, $Map ($(counter "$B" triangles) triangles, $(counter "$B" draw_calls) draws)" "$G ms" "$R ms (same draws)" \
    "$(field "$B" ratio "%.2f")×" "$Target"
done
for Map in Level1 Level2 Level3 Level4 Level5 Level6 Level7 Level8 Level9 Level10 ScaleBoard_6x24 ScaleBoard_12x48 ScaleBoard_24x96; do
  G=$(bench "BM_LogicFrame/$Map"); A=$(counter "BM_LogicFrame/$Map" actors)
  case $Map in Level*) Target="≤ 10 µs";; ScaleBoard_24x96) Target="≤ 1000 µs";; *) Target="";; esac
  row "headless logic frame mid-run, $Map ($A actors)" "$G µs" "" "" "$Target"
done
row "level travel, Level9 ↔ Level10" "$(bench BM_LevelTravel) ms" "" "" "≤ 5 ms"

G=$(col rss_offscreen.game 3); R=$(col rss_offscreen.ref 3)
row "peak RSS, \`--offscreen --frames 1 --level Level10\` (reference opens audio)" "$(( G / 1024 )) MB" "$(( R / 1024 )) MB" "$(ratio "$G" "$R")" "≤ 2×"
G=$(col rss_headless.game 3); R=$(col rss_headless.ref 3)
row "peak RSS, \`--headless --frames 1 --level Level10\`" "$(( G / 1024 )) MB" "$(( R / 1024 )) MB" "$(ratio "$G" "$R")" "≤ 2×"

echo "machine: $(nproc) × $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), $(awk '/MemTotal/ { printf "%d GiB", $2 / 1048576 }' /proc/meminfo), $(uname -sr), SDL $(pkg-config --modversion sdl2 2>/dev/null || echo '?'), load $(cut -d' ' -f1 /proc/loadavg)"
[ -n "$LIBNOTE" ] && echo "note: $LIBNOTE"
echo "start-up: medians of $RUNS alternating runs each; SDL_AUDIODRIVER=dummy"
echo
echo "| measure | game | bare SDL reference | ratio | target |"
echo "|---|---|---|---|---|"
printf '%s\n' "${ROWS[@]}"
