#!/usr/bin/env bash
# Starts the practice service, opens the game against it, and stops the
# service when the game closes.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/release/bin
data=${XDG_DATA_HOME:-$HOME/.local/share}
mkdir -p "$data/mahjong-practice"
"$bin/mahjong-practice" --data "$data/mahjong-practice" &
service=$!
trap 'kill "$service" 2>/dev/null; wait "$service" 2>/dev/null || true' EXIT
status=0
"$bin/mahjong" --size "${MAHJONG_SIZE:-1280x720}" "$@" || status=$?
exit "$status"
