#!/usr/bin/env bash
# Follows the README's "Installing" section into temporary prefixes, once into a
# prefix like /usr/local and once into ~/.local of a temporary home folder: its
# install command (the program's target must already be built in the build folder
# given), then a check that every file of its table is there (the template workbooks
# as the build made them); then a template restyled in the user's own folder
# (~/.config/velmora/workbooks/, beside the settings file), the install command again
# (an upgrade) and the removal commands, after which no file of the program and none
# of its own folders may be left, and the restyled template must be there unchanged.
# The commands and the table are read from the README, so that what it tells a user is
# what is checked. The build folder's install_manifest.txt, which the README's removal
# reads, is left as it was found (or absent), also when a check fails.
#
# Usage: scripts/check-install.sh <build folder>
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: check-install.sh <build folder>}
build=$(cd "$build" && pwd)
work=$(mktemp -d)
manifest=$build/install_manifest.txt
had_manifest=0
if [ -e "$manifest" ]; then
  cp -p -- "$manifest" "$work/install_manifest.saved"
  had_manifest=1
fi
restore() {
  if [ "$had_manifest" -eq 1 ]; then
    cp -p -- "$work/install_manifest.saved" "$manifest"
  else
    rm -f -- "$manifest"
  fi
  rm -rf -- "$work"
}
trap restore EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The lines of the README's Installing section.
section=$(awk '/^## /{on = ($0 == "## Installing")} on' README.md)
[ -n "$section" ] || { echo "FAIL: README.md has no Installing section" >&2; exit 1; }
# The commands of the code block that follows the line starting with `$1`, written
# for the build folder and the prefix `$2`.
commands_after() {
  awk -v start="$1" 'index($0, start) == 1 {found = 1; next}
                     found && /^    / {print substr($0, 5); block = 1; next}
                     found && block {exit}' <<<"$section" |
    sed -e "s#/usr/local#$2#g" -e "s#\(^\| \)build/#\1$build/#g" -e "s#\(^\| \)build\( \|\$\)#\1$build\2#g"
}
files=$(sed -n 's/^| `\([^`]*\)` |.*/\1/p' <<<"$section")
[ -n "$files" ] || fail "no installed files listed in the README's table"

# check_prefix <prefix> <home>: install, restyle, install again, remove.
check_prefix() {
  local prefix=$1 home=$2
  mkdir -p "$prefix" "$home"
  local install_cmd remove_cmds
  install_cmd=$(commands_after "Build the program and install it" "$prefix" | grep '^cmake --install ' || true)
  remove_cmds=$(commands_after "To remove it" "$prefix")
  [ -n "$install_cmd" ] || { fail "no 'cmake --install' command in the README's Installing section"; return; }
  [ -n "$remove_cmds" ] || { fail "no removal commands after 'To remove it' in the README"; return; }

  echo "== install: $install_cmd"
  HOME=$home bash -euo pipefail -c "$install_cmd" >/dev/null || { fail "the README's install command failed"; return; }

  # Every row of the table is installed; a folder holds the build's workbooks.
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

  # A template restyled as the README says: copied into the user's own folder (the
  # installed one is the build's, as checked above) and changed there.
  local own=$home/.config/velmora/workbooks/en
  mkdir -p "$own"
  cp -- "$build/workbooks/en/KT712.xlsx" "$own/KT712.xlsx"
  printf 'restyled' >>"$own/KT712.xlsx"
  cp -p -- "$own/KT712.xlsx" "$work/restyled.xlsx"

  echo "== install again: $install_cmd"
  HOME=$home bash -euo pipefail -c "$install_cmd" >/dev/null || fail "the README's install command failed the second time"
  cmp -s "$own/KT712.xlsx" "$work/restyled.xlsx" || fail "installing again changed the user's restyled template"

  echo "== remove:"$'\n'"$remove_cmds"
  HOME=$home bash -euo pipefail -c "$remove_cmds" || fail "the README's removal commands failed"
  cmp -s "$own/KT712.xlsx" "$work/restyled.xlsx" || fail "the removal changed or deleted the user's restyled template"

  # Left behind may be only the empty folders that every program installed into this
  # prefix shares.
  local shared="bin share share/applications share/icons share/icons/hicolor share/icons/hicolor/scalable
                share/icons/hicolor/scalable/apps"
  while IFS= read -r path; do
    rel=${path#"$prefix"/}
    if [ -d "$path" ] && [ ! -L "$path" ] && grep -qxF -- "$rel" <(tr -s ' \n' '\n' <<<"$shared"); then
      continue
    fi
    fail "left behind after the removal: $rel"
  done < <(find "$prefix" -mindepth 1)
}

[ "$failures" -eq 0 ] || exit 1
# For every user of the machine, and for one user alone (~/.local of that user's home).
check_prefix "$work/system/usr/local" "$work/system/home"
check_prefix "$work/user/home/.local" "$work/user/home"

[ "$failures" -eq 0 ] || exit 1
echo "install, install again and removal as the README says: clean; the user's own template kept"
