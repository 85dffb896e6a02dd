#!/usr/bin/env bash
# Runs every benchmark of the release build; figures go to build/release/bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/release/bench
mkdir -p "$out"
shopt -s nullglob
for bench in build/release/bin/bench_*; do
  name=$(basename "$bench")
  echo "== $name"
  "$bench" --benchmark_out="$out/$name.json" --benchmark_out_format=json
done
