#!/usr/bin/env bash
# Installs what is needed, builds, and starts the suite's main program, the
# editor TRAMEL, on a base folder under build/ whose drawings folder holds the
# sample coats of arms of data/samples/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
base="$root/build/tramel-base"
mkdir -p "$base/lesvtg"
cp -n "$root"/data/samples/*.vtg "$base/lesvtg/" 2>/dev/null || true
exec "$root/build/editor/ui/tramel" --base "$base"
