#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Gorvani
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs a built tree into a temporary prefix and checks the installed
# program as a learner would get it: started headless from an empty working
# folder with an empty home, it must find its help pages, the shipped
# exercises and the chart module; then the same after moving the whole
# prefix elsewhere (the data is found relative to the program). Also: --version with no display and
# its licence, the menu entry, the AppStream metainfo (no warnings), the icons, the manual pages and
# the copyright file; and, when lintian is installed and the build is a plain one, the Debian
# package, which must have no lintian error or warning.
# Usage: scripts/install-check.sh BUILD_DIR
set -euo pipefail
BUILD=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cmake --install "$BUILD" --prefix "$tmp/prefix" >/dev/null

fail() { echo "install-check: $*" >&2; exit 1; }

run_installed() { # PREFIX ARGS...: the program from an empty folder and home
  local prefix=$1; shift
  mkdir -p "$tmp/empty" "$tmp/home"
  (cd "$tmp/empty" && env -i PATH=/usr/bin:/bin HOME="$tmp/home" XDG_DATA_DIRS="$tmp/no-data" \
     QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" \
     "$prefix/bin/keytrava" "$@")
}

out=$(run_installed "$tmp/prefix" --self-check) || fail "self-check failed: $out"
echo "$out"
grep -q "^help: $tmp/prefix/share/keytrava/help/index.html" <<<"$out" || fail "help pages not found in the prefix"
grep -q "^exercises: $tmp/prefix/share/keytrava " <<<"$out" || fail "shipped exercises not found"
grep -q "^chart: $tmp/prefix/lib.*/keytrava/keytrava-speedchart.so" <<<"$out" || fail "the chart module was not found in the prefix"

mv "$tmp/prefix" "$tmp/moved"
out=$(run_installed "$tmp/moved" --self-check) || fail "relocated self-check failed: $out"
grep -q "^help: $tmp/moved/share/keytrava/help/index.html" <<<"$out" || fail "relocated program lost its help"
grep -q "^chart: $tmp/moved/lib" <<<"$out" || fail "relocated program lost its chart module"

version=$(env -i PATH=/usr/bin:/bin ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" "$tmp/moved/bin/keytrava" --version) \
  || fail "--version failed without a display"
[[ $version =~ ^keytrava\ [0-9] ]] || fail "--version printed: $version"
grep -q "GPL-3.0-or-later" <<<"$version" || fail "--version does not name the licence: $version"
env -i PATH=/usr/bin:/bin ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" "$tmp/moved/bin/keytrava" --help | grep -q -- --version \
  || fail "--help does not list --version"

share=$tmp/moved/share
desktop-file-validate "$share/applications/org.gorvani.keytrava.desktop"
appstreamcli validate --no-net --pedantic "$share/metainfo/org.gorvani.keytrava.metainfo.xml" \
  || fail "the metainfo does not validate without remarks"
for f in icons/hicolor/scalable/apps/keytrava.svg icons/hicolor/48x48/apps/keytrava.png \
         icons/hicolor/128x128/apps/keytrava.png "keytrava/Baitap VNI" "keytrava/Baitap UNI" keytrava/art; do
  [ -e "$share/$f" ] || fail "missing share/$f"
done
ls "$share"/man/man1/keytrava.1* >/dev/null || fail "missing manual page"
[ -x "$tmp/moved/bin/keytrava-make-exercises" ] || fail "missing keytrava-make-exercises"
ls "$share"/man/man1/keytrava-classroom.1* >/dev/null || fail "missing keytrava-classroom's manual page"
env -i PATH=/usr/bin:/bin ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" "$tmp/moved/bin/keytrava-classroom" --help \
  | grep -q -- add-learner || fail "keytrava-classroom --help does not list add-learner"
grep -q "^License: GPL-3.0-or-later" "$share/doc/keytrava/copyright" || fail "the copyright file does not name the licence"

# The Debian package, as a distribution would check it. A sanitizer or
# debug build is not what is shipped, so only a plain build is packaged.
if command -v lintian >/dev/null && command -v dpkg-shlibdeps >/dev/null \
   && grep -q "^KT_SANITIZE:BOOL=OFF" "$BUILD/CMakeCache.txt" \
   && ! grep -q "^CMAKE_BUILD_TYPE:STRING=Debug" "$BUILD/CMakeCache.txt"; then
  (cd "$BUILD" && cpack -G DEB -B "$tmp/package" >/dev/null) || fail "cpack could not make the package"
  deb=$(ls "$tmp"/package/*.deb)
  report=$(lintian --fail-on error,warning --suppress-tags-from-file /dev/null "$deb" 2>&1) \
    || fail "lintian on $(basename "$deb"):
$report"
  echo "lintian: $(basename "$deb") clean${report:+ (info: $(wc -l <<<"$report") lines)}"
fi
echo "install-check: ok"
