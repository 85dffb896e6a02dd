#!/usr/bin/env bash
# Runs every benchmark of the release build; figures go to build/release/bench/.
# The platform and table frame figures are then held against their limits.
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
if [ -f "$out/bench_platform.json" ]; then
  table=()
  [ -f "$out/bench_table.json" ] && table=("$out/bench_table.json")
  [ -f "$out/bench_ranking.json" ] && table+=("$out/bench_ranking.json")
  /usr/bin/python3 tools/bench/limits.py "$out/bench_platform.json" "${table[@]}"
fi
