#!/usr/bin/env bash
# The generated game data must be what its generators write today: regenerates the tables, the
# numbered texts, the effect and icon sprites and the sounds into a temporary folder and compares them
# with the shipped files.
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
python3 tools/genfx/genfx.py --check || status=1
python3 tools/stagecards/stagecards.py --check || status=1
python3 tools/lobbyart/lobbyart.py --check || status=1
python3 tools/menuart/menuart.py --check || status=1
python3 tools/shopart/shopart.py --check || status=1
python3 tools/growthart/growthart.py --check || status=1
python3 tools/socialart/socialart.py --check || status=1
# The synthesiser is deterministic (its own noise source, no clock): a fresh build writes the same bytes.
c++ -std=c++20 -O2 tools/synth/*.cpp -o "$out/pb_synth"
mkdir "$out/sounds"
"$out/pb_synth" "$out/sounds" > /dev/null
for f in "$out"/sounds/*.wav; do
  name=$(basename "$f")
  if ! cmp -s "$f" "assets/sounds/$name"; then
    echo "assets/sounds/$name differs from what tools/synth writes: run pb_synth assets/sounds"
    status=1
  fi
done
exit $status
