#!/usr/bin/env bash
# Installs what is needed, builds, and starts the suite's main program: for now
# the viewer TRAMEL Visuel, on the sample drawings of data/samples/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
# The viewer, on the sample coats of arms (until the editor is there).
exec "$root/build/viewer/tramel-visuel" "$root/data/samples"
