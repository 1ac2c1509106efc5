#!/usr/bin/env bash
# Start-up benchmark: time from process start until the Select Device dialog has
# been painted, for the program and for a bare Qt Widgets program that shows one
# similar dialog (bench/qt_baseline). Both end at that moment when
# VELMORA_AUTOMATION=measure is set. Measured on the offscreen Qt platform and, when
# Xvfb is installed, on the xcb platform under a private Xvfb server; a QT_QPA_PLATFORM
# set by the caller is the only one measured. Writes the figures and their ratios to
# docs/PERFORMANCE-startup.md.
#
# Usage: scripts/bench-startup.sh [build-dir]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -d "$build" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target velmora qt_baseline >/dev/null

export VELMORA_AUTOMATION=measure
# The program's settings go to a scratch folder, so the benchmark leaves nothing behind.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
xvfb_pid=""
cleanup() {
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$XDG_CONFIG_HOME"
}
trap cleanup EXIT

program="$build/velmora"
baseline="$build/bench/qt_baseline/qt_baseline"

# measure: times both programs on the current Qt platform; sets base, prog, base_min,
# prog_min (seconds) and tool.
measure() {
  local exe out json
  for exe in "$program" "$baseline"; do
    out=$("$exe")
    [ "$out" = "dialog shown" ] || { echo "$exe did not report its dialog: $out" >&2; exit 1; }
  done
  if command -v hyperfine >/dev/null; then
    # Two rounds in opposite order, so a change of the machine's load during the runs
    # does not favour either program; the median of each program over both rounds.
    json=$(mktemp)
    hyperfine -N --warmup 10 --runs 60 --export-json "$json.1" "$baseline" "$program" >&2
    hyperfine -N --warmup 10 --runs 60 --export-json "$json.2" "$program" "$baseline" >&2
    read -r base prog base_min prog_min < <(python3 -c '
import json, statistics, sys
times = {}
for path in sys.argv[1:3]:
    for r in json.load(open(path))["results"]:
        times.setdefault(r["command"], []).extend(r["times"])
b, p = times[sys.argv[3]], times[sys.argv[4]]
print(statistics.median(b), statistics.median(p), min(b), min(p))' "$json.1" "$json.2" "$baseline" "$program")
    rm -f "$json" "$json.1" "$json.2"
    tool="hyperfine $(hyperfine --version | cut -d" " -f2), 2 rounds of 60 runs each in opposite order after 10 warm-up runs"
  else
    # Runs alternate between the two programs; wall time of each run.
    read -r base prog base_min prog_min < <(python3 -c '
import statistics, subprocess, sys, time
times = {sys.argv[1]: [], sys.argv[2]: []}
for i in range(130):
    for exe in (sys.argv[1], sys.argv[2]) if i % 2 else (sys.argv[2], sys.argv[1]):
        t0 = time.perf_counter()
        subprocess.run([exe], stdout=subprocess.DEVNULL, check=True)
        if i >= 10:
            times[exe].append(time.perf_counter() - t0)
b, p = times[sys.argv[1]], times[sys.argv[2]]
print(statistics.median(b), statistics.median(p), min(b), min(p))' "$baseline" "$program")
    tool="alternating runs timed by Python, 120 runs each after 10 warm-up runs"
  fi
}

ms() { python3 -c "print(f'{$1 * 1000:.1f}')"; }
ratio() { python3 -c "print(f'{$1 / $2:.2f}')"; }
rows=""
summary=""
# row <platform text>: one table row from the last measurement.
row() {
  rows+="| $1 | $(ms "$base") ms | $(ms "$prog") ms | **$(ratio "$prog" "$base")** | $(ms "$base_min") ms | $(ms "$prog_min") ms | $(ratio "$prog_min" "$base_min") |"$'\n'
  summary+="$1: baseline $(ms "$base") ms, velmora $(ms "$prog") ms, ratio $(ratio "$prog" "$base")"$'\n'
}

if [ -n "${QT_QPA_PLATFORM:-}" ]; then
  # A platform chosen by the caller is the only one measured.
  measure
  row "\`$QT_QPA_PLATFORM\`"
else
  export QT_QPA_PLATFORM=offscreen
  measure
  row "\`offscreen\` (no display)"
  # A real X server: windows are mapped, exposed and painted as on a desktop.
  if command -v Xvfb >/dev/null; then
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
    display=$(tr -d '[:space:]' <"$display_file")
    rm -f "$display_file"
    if [ -n "$display" ]; then
      export DISPLAY=:$display QT_QPA_PLATFORM=xcb
      measure
      row "\`xcb\` under Xvfb"
    else
      echo "Xvfb did not start: measured on offscreen only" >&2
    fi
  fi
fi

cat > docs/PERFORMANCE-startup.md <<DOC
# Start-up time

Time from process start until the first dialog (Select Device) has been painted,
measured by \`scripts/bench-startup.sh\` on each Qt platform it could use: \`offscreen\`,
as the tests run, and \`xcb\` on a private Xvfb server, where the dialog is mapped and
exposed by an X server as on a desktop. Both programs end as soon as the dialog's first
paint is done when \`VELMORA_AUTOMATION=measure\` is set, so the figures hold start-up
and nothing else.

| Qt platform | bare Qt program showing one dialog (\`bench/qt_baseline\`), median | velmora, median | ratio of the medians | bare Qt program, fastest run | velmora, fastest run | ratio of the fastest runs |
|---|---|---|---|---|---|---|
${rows}
Goal: ratio 1.2 or less. Measured with $tool,
$(date -u +%Y-%m-%d), $(nproc) CPUs (load average $(cut -d" " -f1 /proc/loadavg) at the end), build type of
\`$build\`: $(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt").

What keeps the start-up lean: before the first dialog the program makes only the Qt
application and host, reads its settings file, makes the document template and the
dialog's own widgets; dialog templates, menus and strings are static tables
registered at load time without parsing; the SVG icon engine is loaded only when the
main window shows its icons; the main window, its view and the project are made
after the model choice. On \`xcb\` both programs also connect to the X server and wait
until the dialog's window is mapped and exposed, which takes longer than on
\`offscreen\` and costs them the same; the ratio is what compares. The load average
shows how busy the machine was: on a busy machine the fastest runs say more than the
medians.
DOC
printf %s "$summary"
