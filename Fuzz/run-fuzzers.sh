#!/usr/bin/env bash
# Runs the four libFuzzer targets side by side for SECONDS each (default 30), seeded from the
# shipped files copied into a fresh temporary directory per run (no corpus is kept in the tree).
# Usage: Fuzz/run-fuzzers.sh BUILD_DIR [SECONDS]. Exit 0 when no target found anything; a finding
# is left in the run's directory (printed) to be made a case of Tests/Engine/Launch/HostileContentTests.cpp.
set -uo pipefail
build=$(cd "$1" && pwd) || exit 2
cd "$(dirname "$0")/.."
seconds=${2:-30}
run=$(mktemp -d "${TMPDIR:-/tmp}/solvanta-fuzz.XXXXXX")

mkdir -p "$run"/{MapLoader,Config,AssetRecipe,InputScript}/{corpus,seeds}
cp Content/Maps/*.json "$run/MapLoader/seeds/"
cp Content/Config/*.json "$run/Config/seeds/"
find Content/Assets -name '*.json' -exec cp {} "$run/AssetRecipe/seeds/" \;
printf '%s\n' '# a run' '0 key SpaceBar down' '1 key SpaceBar up' '2 mouse 640 360' '3 button left down' \
  '4 mouse-world 200 0 0' '5 button left up' '6 wheel -1' '7 screenshot shot.png' '8 dump dump.json' '9 quit' \
  > "$run/InputScript/seeds/script.txt"

status=0
pids=()
for target in MapLoader Config AssetRecipe InputScript; do
  dir="$run/$target"
  ( cd "$dir" && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
      timeout $((seconds + 60)) "$build/Fuzz/Fuzz$target" corpus seeds -max_total_time="$seconds" \
      -rss_limit_mb=2048 -malloc_limit_mb=2048 -timeout=10 -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="$dir/" > "$dir/log.txt" 2>&1 ) &
  pids+=($!)
done
i=0
for target in MapLoader Config AssetRecipe InputScript; do
  if wait "${pids[$i]}"; then
    echo "fuzz $target: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$run/$target/log.txt" | grep -o '[0-9]*$') inputs, no finding"
  else
    echo "fuzz $target: FOUND A PROBLEM, see $run/$target/log.txt and the crash-*, leak-*, oom-*, timeout-* files beside it" >&2
    status=1
  fi
  i=$((i + 1))
done
[ $status -eq 0 ] && rm -rf "$run"
exit $status
