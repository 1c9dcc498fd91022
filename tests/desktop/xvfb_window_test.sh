#!/usr/bin/env bash
# The game in a real window under Xvfb (with openbox, so fullscreen requests are carried out):
# started, its start button clicked, the window resized, fullscreen toggled with F11 and back, the
# stage list opened and scrolled with the mouse wheel, a screenshot after each step; then closed,
# and the remembered window size checked.
#     xvfb_window_test.sh GAME SHOT_DIR
set -euo pipefail
game=$1
shots=$2
for tool in Xvfb openbox xdotool import compare; do
  command -v "$tool" >/dev/null || { echo "missing $tool (tools/install-deps.sh installs it)"; exit 1; }
done
mkdir -p "$shots"
work=$(mktemp -d /tmp/pb-xvfb-XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1600x1700x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# In a sanitizer build the OpenGL driver SDL loads for the window (and unloads before the leak
# report, so it cannot be named in a suppression) keeps allocations to the end: leaks are checked
# by every other test of the game, not by this one.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
"$game" --data-dir "$work/user" --size 450x800 >"$work/game.log" 2>&1 &
game_pid=$!
pids+=($game_pid)
window=$(timeout 60 xdotool search --sync --onlyvisible --name "Pocket Blade" | head -1)
[ -n "$window" ] || { cat "$work/game.log"; echo "no game window"; exit 1; }

shot() { sleep "$2"; import -window "$window" "$shots/$1.png"; }
geometry() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }
expect_geometry() {
  local got
  for _ in $(seq 30); do got=$(geometry); [ "$got" = "$1" ] && return 0; sleep 0.2; done
  echo "window is $got, expected $1 ($2)"; exit 1
}
# A canvas point (origin at the centre, y up) in the window's pixels; the bottom edge anchors
# what sits below the canvas centre, as the game does.
click_canvas() {
  local w=$1 h=$2 x=$3 y=$4
  read -r px py < <(python3 -c "
w,h,x,y=$w,$h,$x,$y
s=min(w/640,h/1136); vh=h/s
y=y+(-vh/2+568) if y<0 else y
print(int((x+w/s/2)*s), int((vh/2-y)*s))")
  xdotool mousemove --window "$window" "$px" "$py" click 1
}

shot 1-title 6
click_canvas 450 800 0 -250
shot 2-lobby 4

xdotool windowsize "$window" 600 1200
expect_geometry 600x1200 "after the resize"
shot 3-resized 2

xdotool key --window "$window" F11
expect_geometry 1600x1700 "fullscreen"
shot 4-fullscreen 2
xdotool key --window "$window" F11
expect_geometry 600x1200 "back from fullscreen"
shot 5-windowed-again 2

click_canvas 600 1200 -124 -280
shot 6-stage-list 3
xdotool mousemove --window "$window" 300 560
for _ in 1 2 3 4 5 6; do xdotool click 5; sleep 0.1; done
shot 7-after-wheel 3
changed=$(compare -metric AE "$shots/6-stage-list.png" "$shots/7-after-wheel.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 1000 ] 2>/dev/null || { echo "the wheel did not scroll the list ($changed pixels changed)"; exit 1; }

# Alt+F4: openbox asks the window to close, as a player closing it would.
xdotool key --window "$window" alt+F4
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game_pid" 2>/dev/null; then echo "the game did not end when its window closed"; exit 1; fi
wait "$game_pid" || { tail -40 "$work/game.log"; echo "the game ended with an error"; exit 1; }
grep -q '"width":600' "$work/user/window.json" || { cat "$work/user/window.json"; echo "size not remembered"; exit 1; }
echo "window test passed; screenshots in $shots"
