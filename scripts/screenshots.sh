#!/usr/bin/env bash
# Takes the screenshots in docs/ from the real program: starts it on its own Xvfb
# display with a window manager (so windows have their frames and captions), drives
# it with xdotool as a person would with the keyboard, and saves each window as a
# PNG: Select Device, the main window with a subnet's page (English and Chinese), a
# command's page, the command picker, the Conflict Detection dialog and the About box.
#
# Usage: bash scripts/screenshots.sh [build folder]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --screenshots
exe=$(realpath "${1:-build}/velmora")
[ -x "$exe" ] || { echo "no program at $exe: build it first" >&2; exit 1; }
out=docs

# A free display number.
display=70
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=:$display
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# wait_window <title pattern>: the id of the first window whose title matches.
wait_window() { xdotool search --sync --onlyvisible --name "$1" | head -1; }
# keys <key>...: typed into the active window, with time for the program to answer.
keys() { for k in "$@"; do xdotool key --clearmodifiers "$k"; sleep 0.4; done; }
# shot <window id> <file>: the window with its frame.
shot() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  sleep 0.6
  import -window "$1" -frame "$out/$2.png"
  echo "saved $out/$2.png"
}

# pick_row <picker window id> <row>: double-clicks the row-th entry of the picker's
# list, found by scanning down the list's left part for the selected (highlighted) row.
pick_row() {
  local id=$1 row=$2 x y
  eval "$(xdotool getwindowgeometry --shell "$id")"
  # The highlighted row: the first pixel row of the selection colour in the list.
  y=$(import -window "$id" -crop 4x400+30+0 txt:- 2>/dev/null |
      awk -F'[,: ]+' '/#30[0-9A-F]{4}|#3[0-9A-F]{5}/ && $2 > 5 {print $2; exit}')
  [ -n "$y" ] || y=$((20 + 21 * (row - 1)))
  x=40
  xdotool mousemove --window "$id" "$x" $((y + 6)) click --repeat 2 --delay 80 1
}

# run_program <language> <suffix>: one run of the program, English or Chinese.
run_program() {
  local language=$1 suffix=$2
  mkdir -p "$work/$language"
  env XDG_CONFIG_HOME="$work/$language" XDG_RUNTIME_DIR="$work" LANGUAGE="$language" LC_ALL=C.UTF-8 \
    "$exe" >/dev/null 2>&1 &
  local pid=$!
  pids+=($pid)

  local device
  device=$(wait_window '^(Select Device|选择设备)$')
  [ -z "$suffix" ] && shot "$device" select-device
  keys Return
  local main
  main=$(wait_window 'VQ-550')
  xdotool windowactivate --sync "$main"
  sleep 1
  # The tree has the focus: the first subnet and its page; then the grid, where
  # Space on the baud rate's row shows that row's help text.
  keys Down Tab Down space
  shot "$main" "main-window$suffix"
  keys shift+Tab
  if [ -z "$suffix" ]; then
    # A node on the subnet (Edit > Add Node), then a command on it through the picker
    # (Edit > Add Command, the third entry, Enter).
    keys alt+e n Right Right
    keys alt+e i
    local picker
    picker=$(wait_window '^Select Command$')
    keys Home Down Down
    shot "$picker" command-picker
    # A double click on the chosen entry takes it (the list's rows are as high as
    # the one the keyboard chose is far down: its place is asked from the window).
    pick_row "$picker" 3
    sleep 0.5
    # The command's page, then the tree opened all the way (keypad *).
    keys Right Right KP_Multiply
    shot "$main" main-window-command
    keys alt+t t
    shot "$(wait_window '^Conflict Detection$')" conflict-detection
    keys Escape
    keys alt+h a
    shot "$(wait_window '^About gateway configuration software$')" about-box
    keys Return
  fi
  # File > Exit; a changed project asks first, and NO closes without saving.
  keys alt+f x
  sleep 0.5
  xdotool search --onlyvisible --name '^(Save Configuration|保存配置)$' >/dev/null 2>&1 && keys Return
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill "$pid" 2>/dev/null || true
}

run_program en ""
run_program zh_CN -zh
