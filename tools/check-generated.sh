#!/usr/bin/env bash
# The generated game data must be what its generators write today: regenerates the tables and the
# numbered texts into a temporary folder and compares them with the shipped files.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 tools/gentables/gentables.py "$out" > /dev/null
python3 tools/gentexts/gentexts.py --check
python3 tools/genart/genart.py --check
status=0
for f in "$out"/*; do
  name=$(basename "$f")
  if ! cmp -s "$f" "data/GameTable/$name"; then
    echo "data/GameTable/$name differs from what tools/gentables writes: run python3 tools/gentables/gentables.py data/GameTable"
    status=1
  fi
done
exit $status
