#!/usr/bin/env bash
# Starts the practice service, opens the game against it once the service
# listens, and stops the service when the game closes.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/release/bin
data=${XDG_DATA_HOME:-$HOME/.local/share}
web_port=17400
mkdir -p "$data/mahjong-practice"
"$bin/mahjong-practice" --data "$data/mahjong-practice" &
service=$!
trap 'kill "$service" 2>/dev/null; wait "$service" 2>/dev/null || true' EXIT

# The game's first web request would fail against a service still starting.
ready=no
for _ in $(seq 100); do
  if ! kill -0 "$service" 2>/dev/null; then
    echo "make run: the practice service did not start" >&2
    exit 1
  fi
  if (exec 3<>"/dev/tcp/127.0.0.1/$web_port") 2>/dev/null; then
    ready=yes
    break
  fi
  sleep 0.1
done
if [ "$ready" != yes ]; then
  echo "make run: the practice service is not listening on port $web_port" >&2
  exit 1
fi

status=0
"$bin/mahjong" --size "${MAHJONG_SIZE:-1280x720}" "$@" || status=$?
exit "$status"
