#!/usr/bin/env bash
# Runs every benchmark of the release build; figures go to build/release/bench/.
# The platform frame figures are then held against their limits.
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
  [ "$name" = bench_platform ] && repeat=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
  "$bench" "${repeat[@]}" --benchmark_out="$out/$name.json" --benchmark_out_format=json
done
if [ -f "$out/bench_platform.json" ]; then
  /usr/bin/python3 tools/bench/limits.py "$out/bench_platform.json"
fi
