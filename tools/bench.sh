#!/usr/bin/env bash
# Runs every benchmark of the release build; figures go to build/release/bench/.
# Then the release game is measured in a real window under a virtual X server
# (start-up, a still screen), and every figure is held against its limit
# (tools/bench/limits.py). docs/performance.md tells what each one measures.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/release/bench
mkdir -p "$out"
shopt -s nullglob
for bench in build/release/bin/bench_*; do
  name=$(basename "$bench")
  echo "== $name"
  repeat=()
  # The frame comparison is made in one run; repetitions steady it on a busy machine.
  [ "$name" = bench_platform ] || [ "$name" = bench_table ] && repeat=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
  "$bench" "${repeat[@]}" --benchmark_out="$out/$name.json" --benchmark_out_format=json
done
echo "== the game in a window"
status=0
rm -f "$out/window_figures.json"
if ! /usr/bin/python3 tools/bench/window_figures.py "$out/window_figures.json"; then
  echo "bench: the figures of the game in a window could not be taken" >&2
  status=1
fi
extra=()
for name in bench_table bench_ranking bench_rules bench_road bench_memory window_figures; do
  [ -f "$out/$name.json" ] && extra+=("$out/$name.json")
done
/usr/bin/python3 tools/bench/limits.py "$out/bench_platform.json" "${extra[@]}" || status=1
exit "$status"
