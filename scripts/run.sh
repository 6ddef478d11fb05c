#!/usr/bin/env bash
# Installs what is needed, builds, and starts the suite's main program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
# The window programs come next; until then the drawing tool introduces itself.
exec "$root/build/tools/vtgtool/vtgtool" --help
