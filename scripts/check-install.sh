#!/usr/bin/env bash
# Follows the README's "Installing" section into a temporary prefix: its install
# command (the program's target must already be built in the build folder given),
# then a check that every file of its table is there (the template workbooks as the
# build made them), then its removal commands, after which no file of the program
# and none of its own folders may be left. The commands and the table are read from
# the README, so that what it tells a user is what is checked.
#
# Usage: scripts/check-install.sh <build folder>
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: check-install.sh <build folder>}
build=$(cd "$build" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The lines of the README's Installing section.
section=$(awk '/^## /{on = ($0 == "## Installing")} on' README.md)
[ -n "$section" ] || { echo "FAIL: README.md has no Installing section" >&2; exit 1; }
# The commands of the code block that follows the line starting with `$1`, written
# for the build folder and the prefix of this check.
commands_after() {
  awk -v start="$1" 'index($0, start) == 1 {found = 1; next}
                     found && /^    / {print substr($0, 5); block = 1; next}
                     found && block {exit}' <<<"$section" |
    sed -e "s#/usr/local#$prefix#g" -e "s#\(^\| \)build/#\1$build/#g" -e "s#\(^\| \)build\( \|\$\)#\1$build\2#g"
}
install_cmd=$(commands_after "Build the program and install it" | grep '^cmake --install ' || true)
remove_cmds=$(commands_after "To remove it")
[ -n "$install_cmd" ] || fail "no 'cmake --install' command in the README's Installing section"
[ -n "$remove_cmds" ] || fail "no removal commands after 'To remove it' in the README"
[ "$failures" -eq 0 ] || exit 1

echo "== install: $install_cmd"
bash -euo pipefail -c "$install_cmd" >/dev/null || { echo "FAIL: the README's install command failed" >&2; exit 1; }

# Every row of the table is installed; a folder holds the build's workbooks.
files=$(sed -n 's/^| `\([^`]*\)` |.*/\1/p' <<<"$section")
[ -n "$files" ] || fail "no installed files listed in the README's table"
for f in $files; do
  if [[ $f == */ ]]; then
    if [ ! -d "$prefix/$f" ]; then
      fail "$f is not installed"
    elif [[ $f == share/velmora/workbooks/ ]]; then
      diff -r "$build/workbooks" "$prefix/$f" >/dev/null || fail "$f differs from the build's workbooks"
    fi
  else
    [ -f "$prefix/$f" ] || fail "$f is not installed"
  fi
done
[ -x "$prefix/bin/velmora" ] || fail "bin/velmora is not executable"
# Nothing is installed that the table does not name.
while IFS= read -r path; do
  rel=${path#"$prefix"/}
  listed=0
  for f in $files; do
    [[ $rel == "$f" || ($f == */ && $rel == "$f"*) ]] && listed=1
  done
  [ "$listed" -eq 1 ] || fail "$rel is installed but the README's table does not name it"
done < <(find "$prefix" -type f -o -type l)

echo "== remove:"$'\n'"$remove_cmds"
bash -euo pipefail -c "$remove_cmds" || fail "the README's removal commands failed"

# Left behind may be only the empty folders that every program installed into this
# prefix shares.
shared="bin share share/applications share/icons share/icons/hicolor share/icons/hicolor/scalable
        share/icons/hicolor/scalable/apps"
while IFS= read -r path; do
  rel=${path#"$prefix"/}
  if [ -d "$path" ] && [ ! -L "$path" ] && grep -qxF -- "$rel" <(tr -s ' \n' '\n' <<<"$shared"); then
    continue
  fi
  fail "left behind after the removal: $rel"
done < <(find "$prefix" -mindepth 1)

[ "$failures" -eq 0 ] || exit 1
echo "install and removal as the README says: clean"
