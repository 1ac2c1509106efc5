#!/usr/bin/env bash
# The desktop entry as desktop menus read it: desktop-file-validate (Debian's
# desktop-file-utils, installed by scripts/install-deps.sh) reports no error, no
# warning and no hint, such as a second main category that lists the program twice.
set -uo pipefail
entry=$1
command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate is missing: run scripts/install-deps.sh"; exit 1; }
out=$(desktop-file-validate "$entry" 2>&1)
status=$?
if [ $status -ne 0 ] || [ -n "$out" ]; then
  printf '%s\n' "$out"
  exit 1
fi
echo "$entry: clean"
