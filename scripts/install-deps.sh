#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the program need, when any
# is missing. xdg-utils brings xdg-open, through which the program opens the help
# file, web addresses and exported workbooks.
set -euo pipefail
# Qt's own Chinese texts (qt6-translations-l10n) serve its file and print dialogs; Qt's
# platform plugins draw the windows on X11 (qt6-qpa-plugins) and on Wayland
# (qt6-wayland); the lock-key indicators read XKB through libxcb-xkb; the X11 tests run
# under Xvfb and press keys with xdotool (xmodmap gives Scroll Lock its modifier). With
# --screenshots, also what scripts/screenshots.sh uses.
packages=(cmake ninja-build g++ clang pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-wayland
          libzip-dev libpugixml-dev python3-openpyxl qt6-translations-l10n libxcb1-dev libxcb-xkb-dev
          libgtest-dev libgmock-dev googletest libbenchmark-dev xvfb xauth xdotool x11-xserver-utils fonts-noto-cjk
          xdg-utils desktop-file-utils)
if [ "${1:-}" = "--screenshots" ]; then
  packages+=(imagemagick openbox)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
