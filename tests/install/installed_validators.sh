#!/usr/bin/env bash
# The validators of the freedesktop.org and AppStream formats accept the installed menu entry and
# software-centre data (the latter also with a screenshot's address, as a build with the
# project's address writes it), and man reads the manual pages without a warning.
# Usage: installed_validators.sh LAYOUT PREFIX METAINFO_WITH_SCREENSHOT
set -euo pipefail
source "$1"
prefix=$2
need desktop-file-validate appstreamcli man
desktop-file-validate "$prefix/$datadir/applications/$appid.desktop" || fail "desktop-file-validate"
for metainfo in "$prefix/$datadir/metainfo/$appid.metainfo.xml" "$3"; do
  appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate $metainfo"
done
grep -q "<screenshot " "$3" || fail "the data with the project's address names no screenshot"
for page in "$mandir/man1/tovu.1.gz" "$mandir/ru/man1/tovu.1.gz"; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns on $page: $warnings"
done
echo "the menu entry, the software-centre data and the manual pages are valid"
