#!/usr/bin/env bash
# Plays the release build in a real window under a virtual X server, against
# the practice service, with real mouse and key events: from the first start
# to a discarded tile (tools/window_check.py says how each step is checked).
# Needs `make build` first; takes under a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
exec /usr/bin/python3 tools/window_check.py "$@"
