#!/usr/bin/env bash
# A bounded run of every fuzz target; FUZZ_SECONDS (default 60) each.
# Corpora live in build/fuzz/corpus/<target>; kept regression inputs in tools/fuzz/regressions/<target>.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
# Undefined behaviour stops a run like a crash, so that its input is kept.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$PWD/tools/fuzz/ubsan.supp"
shopt -s nullglob
for fuzzer in build/fuzz/bin/fuzz_*; do
  name=$(basename "$fuzzer")
  corpus=build/fuzz/corpus/$name
  regressions=tools/fuzz/regressions/$name
  mkdir -p "$corpus"
  echo "== $name (${seconds}s)"
  if [ -d "$regressions" ]; then
    "$fuzzer" -runs=0 "$regressions"
  fi
  "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 "$corpus" ${regressions:+$( [ -d "$regressions" ] && echo "$regressions")}
done
