#!/usr/bin/env bash
# A bounded run of every fuzz target; FUZZ_SECONDS (default 60) each.
# Corpora live in build/fuzz/corpus/<target>; kept regression inputs in tools/fuzz/regressions/<target>.
# FUZZ_TARGETS (default: every built target) names the ones to run, e.g.
# FUZZ_TARGETS="fuzz_input fuzz_files".
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
# Undefined behaviour stops a run like a crash, so that its input is kept.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$PWD/tools/fuzz/ubsan.supp"

# The longest input of a target: room for its kept seeds (a recorded hand,
# the answers of a login, every file the client writes) and a little more.
max_len() {
  case "$1" in
    fuzz_client_messages) echo 8192 ;;
    fuzz_web_replies) echo 16384 ;;
    fuzz_input) echo 2048 ;;
    fuzz_files) echo 65536 ;;
    *) echo 4096 ;;
  esac
}

shopt -s nullglob
if [ -n "${FUZZ_TARGETS:-}" ]; then
  fuzzers=()
  for name in $FUZZ_TARGETS; do
    fuzzers+=("build/fuzz/bin/$name")
  done
else
  fuzzers=(build/fuzz/bin/fuzz_*)
fi
for fuzzer in "${fuzzers[@]}"; do
  name=$(basename "$fuzzer")
  corpus=build/fuzz/corpus/$name
  regressions=tools/fuzz/regressions/$name
  mkdir -p "$corpus"
  echo "== $name (${seconds}s)"
  inputs=("$corpus")
  if [ -d "$regressions" ]; then
    "$fuzzer" -runs=0 "$regressions"
    inputs+=("$regressions")
  fi
  # Inputs may be as long as max_len from the start (no slow growth from a
  # few bytes); new inputs go to the corpus, the first folder.
  "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -len_control=0 -max_len="$(max_len "$name")" \
    "${inputs[@]}"
done
