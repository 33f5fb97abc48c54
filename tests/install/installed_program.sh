#!/usr/bin/env bash
# The installed program answers --version and --help in Russian, on the offscreen platform and
# with no display at all.
# Usage: installed_program.sh LAYOUT PREFIX
set -euo pipefail
source "$1"
tovu="$2/$bindir/tovu"
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
for platform in offscreen ""; do
  got=$(QT_QPA_PLATFORM=$platform DISPLAY= WAYLAND_DISPLAY= "$tovu" --version)
  [ "$got" = "TOVU, версия $version" ] || fail "--version printed '$got'"
  help=$(QT_QPA_PLATFORM=$platform DISPLAY= WAYLAND_DISPLAY= XDG_CONFIG_HOME="$config" "$tovu" --help)
  grep -qx "Использование: tovu \[ПАРАМЕТР\]... \[ФАЙЛ\]..." <<<"$help" || fail "--help has no usage line: $help"
  grep -qxF "Файл настроек: $config/Varen/Tovu.ini" <<<"$help" || fail "--help names no settings file: $help"
  for option in --help --version; do
    grep -qE "^ +(-[a-zA-Z], )?$option " <<<"$help" || fail "--help does not list $option"
  done
done
echo "--version and --help answer in Russian"
