#!/usr/bin/env bash
# Builds the Debian packages of the suite into packages/ (or the folder given
# as $1): one package per program and heraldique-commun with the tools, the
# sample server, the drawing file type and its thumbnailer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$root/packages"}
build="$root/build-package"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
mkdir -p "$out"
(cd "$build" && cpack -G DEB -B "$out/cpack")
mv "$out"/cpack/*.deb "$out"/
rm -rf "$out/cpack"
ls -1 "$out"/*.deb
