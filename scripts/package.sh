#!/usr/bin/env bash
# Builds the Debian package (build-package/tovu_VERSION_ARCH.deb) with CPack: the program built
# with Debian's compiler and linker flags, installed under /usr in Debian's folders, the libraries
# it needs found by dpkg-shlibdeps; then lintian's report on it. Prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh full
jobs=$(nproc); [ "$jobs" -gt 4 ] && jobs=4

# Hardening (-fstack-protector-strong, _FORTIFY_SOURCE, relro, bindnow) as Debian builds its own.
# CMake reads CFLAGS, CXXFLAGS and LDFLAGS on the folder's first configure; CPPFLAGS it does not.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CXXFLAGS="$CXXFLAGS $CPPFLAGS"
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF -DTOVU_BENCH=OFF >/dev/null
cmake --build build-package -j "$jobs"
rm -f build-package/tovu_*.deb
(cd build-package && cpack -G DEB >/dev/null)
deb=$(ls build-package/tovu_*.deb)
# lintian refuses nothing here; an error it reports is for the README's package section to fix.
lintian --info "$deb" || true
echo "$deb"
