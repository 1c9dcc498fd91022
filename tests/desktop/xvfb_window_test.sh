#!/usr/bin/env bash
# The game in a real window under Xvfb (with openbox, so fullscreen requests are carried out):
# started, its start button clicked, the event notice closed, the window resized, fullscreen
# toggled with F11 and back, the stage list opened and scrolled with the mouse wheel, a screenshot
# after each step; then closed, and the remembered window size checked. Every step waits for what
# it needs (a log line, the window's size, a changed frame) up to a generous deadline instead of
# for a fixed time, so the test holds on a loaded machine.
#     xvfb_window_test.sh GAME SHOT_DIR
set -euo pipefail
game=$1
shots=$2
for tool in Xvfb openbox xdotool xprop import compare; do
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

# The longest any one step may take: far beyond what it needs on an idle machine.
deadline=${PB_XVFB_STEP_SECONDS:-120}
# Runs the command every 0.2 s until it succeeds or the step's deadline passes.
wait_for() {
  local what=$1
  shift
  local end=$((SECONDS + deadline))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || { echo "gave up waiting for $what after ${deadline}s"; return 1; }
    sleep 0.2
  done
}

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1600x1700x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for "Xvfb" test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# The window manager is up once it owns the root window's supporting-WM property.
wait_for "openbox" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'

# A returning player's data folder: every first-visit hint already seen, so no dialogue covers the
# lists (the show-state file holds one flag per story row; rows end at ";" or CR LF).
mkdir -p "$work/user"
python3 - "$(dirname "$0")/../../data/GameTable/STT" >"$work/user/tutorial01" <<'EOF'
import sys
text = open(sys.argv[1], encoding="utf-8", newline="").read()
rows = text.count(";") + text.count("\r\n") - 1
print(",".join(["1"] * rows), end="")
EOF

export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# In a sanitizer build the OpenGL driver SDL loads for the window (and unloads before the leak
# report, so it cannot be named in a suppression) keeps allocations to the end: leaks are checked
# by every other test of the game, not by this one.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
"$game" --data-dir "$work/user" --size 450x800 >"$work/game.log" 2>&1 &
game_pid=$!
pids+=($game_pid)
game_alive() { kill -0 "$game_pid" 2>/dev/null || { tail -40 "$work/game.log"; echo "the game ended early"; exit 1; }; }
find_window() { game_alive; window=$(xdotool search --onlyvisible --name "Pocket Blade" 2>/dev/null | head -1); [ -n "$window" ]; }
wait_for "the game window" find_window || { cat "$work/game.log"; exit 1; }

logged() { game_alive; grep -q "$1" "$work/game.log"; }
geometry() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }
has_geometry() { [ "$(geometry)" = "$1" ]; }
expect_geometry() { wait_for "the window to be $1 ($2)" has_geometry "$1" || { echo "it is $(geometry)"; exit 1; }; }
# Pixels that differ between two frames (beyond small colour noise).
changed_pixels() { compare -metric AE -fuzz 8% "$1" "$2" null: 2>&1 | awk '{ printf "%d", $1 }'; }
grab() { import -window "$window" "$1"; }
# Takes the step's screenshot once the frame has stopped changing (fewer than $2 pixels, 500 unless
# given, in half a second); an animation that never rests holds it up for 20 s at most.
# `settled` says which it was.
shot() {
  local last="$work/last.png" now="$work/now.png" end=$((SECONDS + 20))
  settled=no
  grab "$last"
  while [ "$SECONDS" -lt "$end" ]; do
    sleep 0.5
    grab "$now"
    if [ "$(changed_pixels "$last" "$now")" -lt "${2:-500}" ]; then settled=yes; break; fi
    mv "$now" "$last"
  done
  grab "$shots/$1.png"
}
# Has the frame changed by more than $2 pixels from the frame in file $1?
frame_changed() { grab "$work/probe.png"; [ "$(changed_pixels "$1" "$work/probe.png")" -gt "$2" ]; }
# A canvas point (origin at the centre, y up) in the window's pixels; the bottom edge anchors
# what sits below the canvas centre, as the game does.
canvas_point() {
  python3 -c "
w,h,x,y=$1,$2,$3,$4
s=min(w/640,h/1136); vh=h/s
y=y+(-vh/2+568) if y<0 else y
print(int((x+w/s/2)*s), int((vh/2-y)*s))"
}
click_canvas() {
  read -r px py < <(canvas_point "$@")
  xdotool mousemove --window "$window" "$px" "$py" click 1
}
# Clicks until the frame changes by more than $5 pixels (a window opening over most of it): a
# click that lands while the screen still settles is given again, at most once every 5 s.
click_until_changed() {
  local before="$work/before.png" end=$((SECONDS + deadline)) retry
  grab "$before"
  while [ "$SECONDS" -lt "$end" ]; do
    click_canvas "$1" "$2" "$3" "$4"
    retry=$((SECONDS + 5))
    while [ "$SECONDS" -lt "$retry" ]; do
      frame_changed "$before" "$5" && return 0
      sleep 0.2
    done
  done
  echo "the click at ($3, $4) changed nothing"; exit 1
}

# The start button answers once the login has reached the title.
wait_for "the title" logged "room state: TITLE" || { cat "$work/game.log"; exit 1; }
shot 1-title 2000
start_pressed() { click_canvas 450 800 0 -250; sleep 1; logged "room state: LOBBY"; }
wait_for "the start button to open the lobby" start_pressed || { tail -20 "$work/game.log"; exit 1; }
# The first lobby of a run opens with the event notice over it, by the time the lobby's mail
# request (sent as it opens) has its answer; the back key closes it.
wait_for "the lobby's mail" logged "mail list:" || { tail -20 "$work/game.log"; exit 1; }
shot 2-notice
xdotool key --window "$window" Escape
wait_for "the notice to close" frame_changed "$shots/2-notice.png" 50000 || exit 1
shot 2-lobby

xdotool windowsize "$window" 600 1200
expect_geometry 600x1200 "after the resize"
shot 3-resized

xdotool key --window "$window" F11
expect_geometry 1600x1700 "fullscreen"
shot 4-fullscreen
xdotool key --window "$window" F11
expect_geometry 600x1200 "back from fullscreen"
shot 5-windowed-again

click_until_changed 600 1200 -124 -280 60000
shot 6-stage-list
# A list at rest, so what changes next is the wheel's doing.
[ "$settled" = yes ] || { echo "the stage list never came to rest"; exit 1; }
xdotool mousemove --window "$window" 300 560
for _ in 1 2 3 4 5 6; do xdotool click 5; sleep 0.1; done
wait_for "the wheel to scroll the list" frame_changed "$shots/6-stage-list.png" 1000 ||
  { echo "the wheel did not scroll the list"; exit 1; }
shot 7-after-wheel

# Alt+F4: openbox asks the window to close, as a player closing it would.
xdotool key --window "$window" alt+F4
game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }
wait_for "the game to end when its window closed" game_ended || exit 1
wait "$game_pid" || { tail -40 "$work/game.log"; echo "the game ended with an error"; exit 1; }
! grep -q "tutorial01:" "$work/game.log" || { echo "the seeded hint flags did not fit the story table"; exit 1; }
grep -q '"width":600' "$work/user/window.json" || { cat "$work/user/window.json"; echo "size not remembered"; exit 1; }
echo "window test passed; screenshots in $shots"
