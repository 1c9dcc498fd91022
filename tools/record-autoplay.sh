#!/usr/bin/env bash
# Rewrites the recorded autoplay summary that the app tests compare exactly: a short seeded soak run
# (120 game seconds, seed 7) in the test build, its summary line without the machine-speed field.
# Run it when a change of the game's behaviour is intended, and say in the commit why the figures
# moved.
#   tools/record-autoplay.sh [--build-dir DIR]   (default build/debug-asan, the test command's build)
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/debug-asan
while [ $# -gt 0 ]; do
    case "$1" in
        --build-dir) build=$2; shift 2 ;;
        *) echo "usage: $0 [--build-dir DIR]" >&2; exit 2 ;;
    esac
done
record=tests/app/autoplay-seed7-120s.txt

if [ "$build" = build/debug-asan ]; then
    cmake --preset debug-asan >/dev/null
fi
cmake --build "$build" --target game
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
if ! summary=$("$build/app/game" --headless --autoplay --game-seconds 120 --seed 7 | tail -n 1); then
    echo "the run failed or logged a problem; nothing recorded: $summary" >&2
    exit 1
fi
case "$summary" in
    game_seconds=*" sim_speed="*) ;;
    *) echo "no summary line from the run: $summary" >&2; exit 1 ;;
esac
{
    echo "# game --headless --autoplay --game-seconds 120 --seed 7, without sim_speed."
    echo "# Rewritten by tools/record-autoplay.sh when a change of behaviour is intended."
    echo "${summary% sim_speed=*}"
} > "$record"
echo "wrote $record:"
tail -n 1 "$record"
