#!/usr/bin/env bash
# Builds the Debian packages of the suite into packages/ (or the folder given
# as $1): one package per program and heraldique-commun with the tools, the
# sample server, the drawing file type and its thumbnailer. It builds in
# build/, as the other scripts do, only what is installed; CPack strips the
# programs of their debugging symbols.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$root/packages"}
build="$root/build"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target suite_installed -j "$(nproc)"
mkdir -p "$out"
staging=$(mktemp -d "$out/.cpack.XXXXXX")
trap 'rm -rf "$staging"' EXIT
(cd "$build" && cpack -G DEB -B "$staging")
mv "$staging"/*.deb "$out"/
ls -1 "$out"/*.deb
