#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/<name>.cpp) with clang, every library instrumented,
# into build-fuzz/, and runs each for a given time from its committed corpus
# (fuzz/corpus/<name>/, only read). New inputs go to fuzz-out/<name>/corpus/ and the
# reproducers of crashes, leaks and hangs to fuzz-out/<name>/crashes/; fuzz-out/ is not
# committed, and a later run goes on from what an earlier one found. Prints each
# target's executions and its coverage (cov: edges) and features (ft:) at the start,
# from the corpus, and at the end.
#
# Usage: scripts/fuzz.sh [-j N] [SECONDS] [NAME...]
#        scripts/fuzz.sh --merge [NAME...]
#   SECONDS  how long each target runs (default 60)
#   NAME     the targets, e.g. project_file (default: every fuzz/*.cpp)
#   -j N     how many targets run at once, one core each (default: half the cores, at
#            most 4)
#   --merge  adds to fuzz/corpus/<name>/ those inputs of fuzz-out/<name>/corpus/ that
#            reach coverage the committed corpus does not (libFuzzer's -merge=1), to be
#            committed
# Exits with status 1 when a target crashed. Once its cause is fixed, copy the
# reproducer into fuzz/corpus/<name>/: the test suite replays every file there.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-fuzz
out=fuzz-out
seconds=60
merge=0
cores=$(nproc)
parallel=$((cores / 2 > 4 ? 4 : (cores / 2 < 1 ? 1 : cores / 2)))
names=()
while [ $# -gt 0 ]; do
  case $1 in
    -j) parallel=${2:?-j needs a number}; shift 2 ;;
    -j*) parallel=${1#-j}; shift ;;
    --merge) merge=1; shift ;;
    -h|--help) sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$0"; exit 0 ;;
    *[!0-9]*) names+=("$1"); shift ;;
    *) seconds=$1; shift ;;
  esac
done
if [ ${#names[@]} -eq 0 ]; then
  for src in fuzz/*.cpp; do names+=("$(basename "$src" .cpp)"); done
fi
for name in "${names[@]}"; do
  [ -f "fuzz/$name.cpp" ] || { echo "no fuzz target fuzz/$name.cpp" >&2; exit 2; }
done

command -v clang++ >/dev/null || { echo "clang++ is missing: bash scripts/install-deps.sh" >&2; exit 2; }
# The Qt front end and the benchmarks are left out: no target needs them.
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1" -DVELMORA_FUZZ=ON -DVELMORA_QT=OFF \
  -DVELMORA_BENCH=OFF >/dev/null
cmake --build "$build" -j "$cores" --target "${names[@]/#/fuzz_}"

if [ $merge -eq 1 ]; then
  for name in "${names[@]}"; do
    found="$out/$name/corpus"
    [ -d "$found" ] || { echo "$name: nothing found yet ($found)"; continue; }
    mkdir -p "fuzz/corpus/$name"
    before=$(find "fuzz/corpus/$name" -type f | wc -l)
    "$build/fuzz/fuzz_$name" -merge=1 "fuzz/corpus/$name" "$found" >"$out/$name/merge.log" 2>&1
    echo "$name: $(($(find "fuzz/corpus/$name" -type f | wc -l) - before)) inputs added to fuzz/corpus/$name"
  done
  exit 0
fi

export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
run() {  # run <name>: one target, its output in fuzz-out/<name>/log
  local name=$1 dir="$out/$1"
  mkdir -p "$dir/corpus" "$dir/crashes"
  touch "$dir/started"
  # New inputs go to the first folder; the committed corpus is only read.
  local corpora=("$dir/corpus")
  [ ! -d "fuzz/corpus/$name" ] || corpora+=("fuzz/corpus/$name")
  # -timeout: an input that takes longer than 10 s counts as a hang.
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$dir/crashes/" "${corpora[@]}" >"$dir/log" 2>&1 || true
}
[ "$parallel" -le ${#names[@]} ] || parallel=${#names[@]}
echo "running ${#names[@]} target(s) for $seconds s each, $parallel at a time"
for name in "${names[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n; done
  run "$name" &
done
wait

status=0
printf '%-16s %12s %8s  %-17s %-17s %6s  %s\n' target executions exec/s "start cov / ft" \
  "final cov / ft" new crashes
for name in "${names[@]}"; do
  dir="$out/$name"
  log="$dir/log"
  covft() { sed -n 's/.* cov: \([0-9]*\) ft: \([0-9]*\).*/\1 \/ \2/p' | tail -n 1; }
  start=$(grep -E '(INITED|DONE) ' "$log" | head -n 1 | covft)
  final=$(grep ' cov: ' "$log" | covft)
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  added=$(sed -n 's/^stat::new_units_added: *//p' "$log")
  crashes=$(find "$dir/crashes" -type f -newer "$dir/started" 2>/dev/null | wc -l)
  if grep -qE '^(==[0-9]+==ERROR|SUMMARY: |.*runtime error: )|^ALARM: |deadly signal' "$log"; then
    crashes=$((crashes > 0 ? crashes : 1))
  fi
  printf '%-16s %12s %8s  %-17s %-17s %6s  %s\n' "$name" "${execs:-?}" "${rate:-?}" "${start:-?}" \
    "${final:-?}" "${added:-?}" "$crashes"
  if [ "$crashes" -gt 0 ]; then
    status=1
    grep -m 3 -E 'ERROR|SUMMARY|runtime error|ALARM|Test unit written' "$log" | sed 's/^/    /'
  fi
done
echo "logs, new inputs and reproducers: $out/<target>/"
exit $status
