#!/usr/bin/env bash
# A picture of every window in every layout list, in docs/screenshots/<list>/,
# drawn by the same tour of the client that the layout test takes.
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs/screenshots
# The release build's program unless another is named.
program=${MAHJONG_SCREENS:-build/release/bin/mahjong-screens}
failed=0
for list in ipad iphone4 iphone pic2-ipad pic2-iphone4 pic2-iphone; do
  rm -rf "${out:?}/$list"
  mkdir -p "$out/$list"
  # A stage not reached or a picture not written fails the run; what the
  # checker finds is listed beside the pictures.
  if ! "$program" --list "$list" --out "$out/$list" >"$out/$list/faults.txt" 2>"$out/$list/log.txt"; then
    echo "screenshots: $list did not finish; see $out/$list/log.txt" >&2
    failed=1
  fi
  echo "$list: $(find "$out/$list" -name '*.png' | wc -l) pictures, $(wc -l <"$out/$list/faults.txt") faults"
done
echo "screenshots in $out"
exit "$failed"
