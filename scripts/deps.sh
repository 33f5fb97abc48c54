#!/usr/bin/env bash
# Installs the Debian packages TOVU needs that this machine lacks; skips what is already there.
# Usage: scripts/deps.sh core|full|bench|format|screenshot
set -euo pipefail

# unicode-data: the tables of src/base/text are generated from it (scripts/gen-unicode-tables.py),
# and the text tests check the cluster rules against its GraphemeBreakTest.txt. libicu-dev: the
# Unicode benchmark measures the tables against ICU. libtidy-dev: the page check finds a page's
# structure errors with HTML Tidy.
core=(build-essential cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev unicode-data libicu-dev
      libtidy-dev)
# DejaVu Sans Bold stands in for "Arial Black" in the about box; the image plug-ins let the
# picture command measure WebP, TIFF and SVG pictures too. The icon is drawn with Qt SVG and its
# pictures for the icon theme made by rsvg-convert. The editor draws a character its font lacks
# from a fallback font: colour emoji from Noto Color Emoji, CJK from WenQuanYi Micro Hei.
full=("${core[@]}" qt6-base-dev qt6-webengine-dev qt6-translations-l10n fonts-liberation fonts-dejavu-core
      libgl-dev xkb-data qt6-image-formats-plugins libqt6svg6 qt6-svg-dev librsvg2-bin
      fonts-noto-color-emoji fonts-wqy-microhei
      # The install and package tests: the package's tools, the validators of the menu entry, the
      # software-centre data, the manual pages and the package, and a private desktop (Xvfb, a
      # window manager, a session bus) with xdotool to drive the installed program's window.
      dpkg-dev desktop-file-utils appstream man-db lintian xvfb openbox x11-utils xdotool dbus-daemon
      # What a screen reader finds is read through AT-SPI on that desktop: the accessibility bus
      # and its registry, gdbus to announce them in use, and the Python bindings to read them.
      at-spi2-core libglib2.0-bin python3-pyatspi)
# The start-up benchmark runs on the same private desktop where the machine has no display.
bench=("${full[@]}")
# The source formatter that scripts/format.sh runs.
format=(clang-format)
# What scripts/screenshot.sh takes the picture by.
screenshot=(imagemagick)

case "${1:-full}" in
  core) wanted=("${core[@]}") ;;
  full) wanted=("${full[@]}") ;;
  bench) wanted=("${bench[@]}") ;;
  format) wanted=("${format[@]}") ;;
  screenshot) wanted=("${screenshot[@]}") ;;
  *) echo "usage: $0 core|full|bench|format|screenshot" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
