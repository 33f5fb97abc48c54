#!/usr/bin/env bash
# The package tovu of the project's version holds under /usr what an installation holds, owned by
# root, and depends on the libraries the program and its module are linked to (found by
# dpkg-shlibdeps) and on the fonts and Qt's Russian texts it loads by name.
# Usage: package_contents.sh LAYOUT FOLDER (where the package was built)
set -euo pipefail
source "$1"
deb=$(package_in "$2")
need dpkg-deb
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ { print $6 }' <<<"$listing" | sed 's|^\./usr/||' | LC_ALL=C sort)
if [ "$files" != "$(expected_files)" ]; then
  diff <(expected_files) <(echo "$files") >&2 || true
  fail "the package's files differ from an installation's (< expected, > in the package)"
fi
owners=$(awk '{ print $2 }' <<<"$listing" | sort -u)
[ "$owners" = "root/root" ] || fail "files owned by $owners"
[ "$(dpkg-deb -f "$deb" Package)" = tovu ] || fail "the package is named $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
for needed in libqt6webenginewidgets6 libqt6widgets6 libqt6svg6 libstdc++6 fonts-liberation fonts-dejavu-core \
  qt6-translations-l10n; do
  grep -qxF "$needed" <<<"$names" || fail "the package does not depend on $needed: $depends"
done
echo "$(echo "$files" | wc -l) files; Depends: $depends"
