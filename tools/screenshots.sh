#!/usr/bin/env bash
# A picture of every screen the driver can reach, in docs/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs/screenshots
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for size in 1280x720 1280x800 1024x768; do
  answers=$(printf 'step 1500\nshot %s/splash-%s.png\nquit\n' "$out" "$size" |
    build/release/bin/mahjong-drive --data "$data/$size" --size "$size")
  # A refused command must not pass for a picture taken.
  if grep -q '"ok":false' <<<"$answers"; then
    echo "screenshots: the driver refused a command at $size:" >&2
    grep '"ok":false' <<<"$answers" >&2
    exit 1
  fi
done
echo "screenshots in $out"
