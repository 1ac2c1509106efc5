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
  hyperfine -N --warmup 5 --runs 40 --export-json "$json" "$baseline" "$program" >&2
  read -r base prog < <(python3 -c '
import json, sys
r = json.load(open(sys.argv[1]))["results"]
print(r[0]["median"], r[1]["median"])' "$json")
  tool="hyperfine $(hyperfine --version | cut -d" " -f2), median of 40 runs after 5 warm-up runs"
else
  median() {  # median wall time in seconds of 40 runs of $1
    local exe=$1 i t0 t1
    for i in $(seq 40); do
      t0=$(date +%s.%N); "$exe" >/dev/null; t1=$(date +%s.%N)
      echo "$t1 - $t0" | bc -l
    done | sort -g | sed -n 20p
  }
  base=$(median "$baseline"); prog=$(median "$program")
  tool="date +%s.%N around each run, median of 40 runs"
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

| program | median |
|---|---|
| bare Qt Widgets program showing one dialog (\`bench/qt_baseline\`) | $(ms "$base") ms |
| velmora | $(ms "$prog") ms |
| **ratio** | **$ratio** |

Goal: ratio 1.2 or less. Measured with $tool,
$(date -u +%Y-%m-%d), $(nproc) CPUs, build type of \`$build\`: $(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt").
DOC
echo "baseline $(ms "$base") ms, velmora $(ms "$prog") ms, ratio $ratio"
