#!/usr/bin/env bash
# Smoke test of the real program's start-up, under the offscreen Qt platform:
# the Select Device dialog comes first with KT-712 selected; Enter gives the main
# window with the KT-712 caption, Down and Enter the KT-713 one; Escape ends the
# program with status 255 and no main window; the dialog reads in Chinese under a
# Chinese locale; without a display, or without the chosen platform's Qt plugin, the
# program says so and ends with status 1. The program describes its first dialog and
# types the keys only because VELMORA_AUTOMATION asks it to.
#
# Usage: tests/smoke.sh <path of the velmora executable>
set -uo pipefail
exe=${1:?usage: smoke.sh <velmora executable>}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
export XDG_RUNTIME_DIR=$XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
unset LANGUAGE LC_ALL LC_MESSAGES
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# run <keys> [env assignments...]: sets $out and $status.
run() {
  local keys=$1; shift
  out=$(env "$@" VELMORA_AUTOMATION="$keys" timeout 60 "$exe" 2>/dev/null)
  status=$?
}

expect_line() {  # expect_line <what> <fixed text>
  grep -qF -- "$2" <<<"$out" || fail "$1: no line with '$2' in:"$'\n'"$out"
}

run accept LANG=C.UTF-8
[ "$status" -eq 0 ] || fail "Enter: status $status, expected 0"
expect_line "Enter" 'dialog "Select Device"'
expect_line "Enter" 'combo 1030 "KT-712" selected 0 items "KT-712","KT-713" focus'
expect_line "Enter" 'button 1 "OK" default'
expect_line "Enter" 'main window "Gateway Configuration Software VQ-550 (KT-712)"'

run down,accept LANG=C.UTF-8
[ "$status" -eq 0 ] || fail "Down, Enter: status $status, expected 0"
expect_line "Down, Enter" 'main window "Gateway Configuration Software VQ-550 (KT-713)"'

run cancel LANG=C.UTF-8
[ "$status" -eq 255 ] || fail "Escape: status $status, expected 255"
expect_line "Escape" 'dialog "Select Device"'
grep -q '^main window' <<<"$out" && fail "Escape: a main window was shown"

# Tab, Tab reaches CANCEL; Enter presses it.
run tab,tab,return LANG=C.UTF-8
[ "$status" -eq 255 ] || fail "CANCEL button: status $status, expected 255"

run cancel LANG=zh_CN.UTF-8
[ "$status" -eq 255 ] || fail "Chinese, Escape: status $status, expected 255"
expect_line "Chinese" 'dialog "选择设备"'
expect_line "Chinese" 'label -1 "设备:"'
expect_line "Chinese" 'button 1032 "取消"'

run measure LANG=C.UTF-8
[ "$status" -eq 0 ] && [ "$out" = "dialog shown" ] || fail "measure: status $status, output '$out'"

# Without a display: one line naming the variable to set, status 1 and no abort (no
# core file); a display that does not answer ends the same way after Qt's own lines.
ulimit -c 0
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=C.UTF-8 timeout 60 "$exe" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 1 ] || fail "no display: status $status, expected 1"
[ "$(wc -l <<<"$err")" -eq 1 ] && grep -q '^velmora: no display found\. Set DISPLAY .* or WAYLAND_DISPLAY ' <<<"$err" ||
  fail "no display: expected one line naming DISPLAY and WAYLAND_DISPLAY, got:"$'\n'"$err"
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=zh_CN.UTF-8 timeout 60 "$exe" 2>&1 >/dev/null)
grep -q '^velmora：未找到显示。' <<<"$err" || fail "no display, Chinese: got '$err'"
err=$(env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb DISPLAY=:0.97 LANG=C.UTF-8 timeout 60 "$exe" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 1 ] || fail "display not answering: status $status, expected 1"
[ "$(tail -n 1 <<<"$err")" = "velmora: no window can be opened, as the lines above say. Set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a display that is running." ] ||
  fail "display not answering: got"$'\n'"$err"

# A platform whose Qt plugin is not installed: one line naming it (not blaming the
# display), status 1. Wayland without a compositor ends in the program's line too:
# the plugin's absence where qt6-wayland is missing, else a display that does not
# answer, after Qt's lines.
err=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=velmora-no-such-platform LANG=C.UTF-8 timeout 60 "$exe" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 1 ] || fail "missing plugin: status $status, expected 1"
[ "$(wc -l <<<"$err")" -eq 1 ] &&
  grep -q "^velmora: Qt's platform plugin \"velmora-no-such-platform\" is not installed in /.*, so no window can be opened\. " <<<"$err" ||
  fail "missing plugin: expected one line naming the plugin, got:"$'\n'"$err"
err=$(env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=velmora-no-compositor LANG=C.UTF-8 timeout 60 "$exe" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 1 ] || fail "Wayland without a compositor: status $status, expected 1"
tail -n 1 <<<"$err" | grep -qE '^velmora: (Qt.s platform plugin "wayland" is not installed|no window can be opened)' ||
  fail "Wayland without a compositor: got"$'\n'"$err"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "start-up smoke test passed"
