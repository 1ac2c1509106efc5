#!/usr/bin/env bash
# Installs what is missing, builds three times (normal; with AddressSanitizer and
# UndefinedBehaviorSanitizer; with clang instead of GCC) and runs every test in each.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
# Optimised as the program is built; the test builds keep only the debug information a
# sanitizer's stack trace needs, to save compiling and linking time.
configure() {
  local dir=$1 flags=$2; shift 2
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$flags" -DVELMORA_WERROR=ON "$@" >/dev/null
}
run_suite() {
  local dir=$1
  configure "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300
}
echo "== normal build"
# The program's target alone first, installed and removed as the README says: it must
# bring everything the installed program needs.
configure build "-O2 -DNDEBUG"
cmake --build build -j "$jobs" --target velmora
bash scripts/check-install.sh build
run_suite build "-O2 -DNDEBUG"
echo "== sanitizer build"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build-asan "-O2 -g1 -DNDEBUG" -DVELMORA_SANITIZE=ON -DVELMORA_BENCH=OFF
echo "== clang build"
CXX=clang++ run_suite build-clang "-O1 -DNDEBUG" -DVELMORA_BENCH=OFF
