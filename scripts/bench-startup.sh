#!/usr/bin/env bash
# Start-up benchmark: time from process start until the Select Device dialog has
# been painted, for the program and for a bare Qt Widgets program that shows one
# similar dialog (bench/qt_baseline). Both end at that moment when
# VELMORA_AUTOMATION=measure is set. Writes the ratio to docs/PERFORMANCE-startup.md.
#
# Usage: scripts/bench-startup.sh [build-dir]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -d "$build" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target velmora qt_baseline >/dev/null

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export VELMORA_AUTOMATION=measure
# The program's settings go to a scratch folder, so the benchmark leaves nothing behind.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

program="$build/velmora"
baseline="$build/bench/qt_baseline/qt_baseline"
for exe in "$program" "$baseline"; do
  out=$("$exe")
  [ "$out" = "dialog shown" ] || { echo "$exe did not report its dialog: $out" >&2; exit 1; }
done

json=$(mktemp)
if command -v hyperfine >/dev/null; then
  # Two rounds in opposite order, so a change of the machine's load during the runs
  # does not favour either program; the median of each program over both rounds.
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
  rm -f "$json.1" "$json.2"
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
rm -f "$json"

ratio=$(python3 -c "print(f'{$prog / $base:.2f}')")
ms() { python3 -c "print(f'{$1 * 1000:.1f}')"; }
cat > docs/PERFORMANCE-startup.md <<DOC
# Start-up time

Time from process start until the first dialog (Select Device) has been painted,
measured by \`scripts/bench-startup.sh\` with the \`$QT_QPA_PLATFORM\` Qt platform.
Both programs end as soon as the dialog's first paint is done when
\`VELMORA_AUTOMATION=measure\` is set, so the figures hold start-up and nothing else.

| program | median | fastest run |
|---|---|---|
| bare Qt Widgets program showing one dialog (\`bench/qt_baseline\`) | $(ms "$base") ms | $(ms "$base_min") ms |
| velmora | $(ms "$prog") ms | $(ms "$prog_min") ms |
| **ratio of the medians** | **$ratio** | $(python3 -c "print(f'{$prog_min / $base_min:.2f}')") |

Goal: ratio 1.2 or less. Measured with $tool,
$(date -u +%Y-%m-%d), $(nproc) CPUs (load average $(cut -d" " -f1 /proc/loadavg) at the end), build type of
\`$build\`: $(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt").

What keeps the start-up lean: before the first dialog the program makes only the Qt
application and host, reads its settings file, makes the document template and the
dialog's own widgets; dialog templates, menus and strings are static tables
registered at load time without parsing; the SVG icon engine is loaded only when the
main window shows its icons; the main window, its view and the project are made
after the model choice. The load average shows how busy the machine was: on a busy
machine the fastest runs say more than the medians.
DOC
echo "baseline $(ms "$base") ms, velmora $(ms "$prog") ms, ratio $ratio"
