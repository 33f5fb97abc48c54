#!/usr/bin/env bash
# `tovu --check` run as a teacher runs it, with no display: its exit status and what it prints.
# Usage: check_command.sh TOVU PAGES
set -uo pipefail
tovu=$1
pages=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
export QT_QPA_PLATFORM= DISPLAY= WAYLAND_DISPLAY=
cd "$pages" || fail "no folder $pages"

out=$("$tovu" --check clean.html style.css 2>&1); code=$?
[ $code -eq 0 ] && [ -z "$out" ] || fail "clean files: status $code, printed '$out'"

out=$("$tovu" --check clean.html hints.html 2>/dev/null); code=$?
[ $code -eq 1 ] || fail "hints: status $code"
[ "$(wc -l <<<"$out")" -eq 4 ] || fail "hints: $out"
grep -qxF "hints.html:8:12: Тег <b> открыт в строке 8, но не закрыт до </p>" <<<"$out" || fail "hints: $out"

err=$("$tovu" --check hints.html nonesuch.html 2>&1 >/dev/null); code=$?
[ $code -eq 2 ] || fail "unreadable: status $code"
[ "$err" = "tovu: не удалось прочитать файл «nonesuch.html»: файл не найден" ] || fail "unreadable: '$err'"

err=$("$tovu" --check --nonesuch hints.html 2>&1 >/dev/null); code=$?
[ $code -eq 2 ] && grep -qxF "tovu: неизвестный параметр «--nonesuch»" <<<"$err" || fail "unknown option: $code '$err'"
echo "tovu --check gives 0, 1 and 2 and prints its hints"
