#!/usr/bin/env bash
# Loading a database with 20,000 countries and 20,000 regions: the sample
# armorial compiled by sqr-build, with the places appended to its nSQR107
# (each region in two countries). Prints the load time, the peak memory and
# the size of the country-region grid.
#   bench/armorial_places.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bases="$work/integral/squaero/bases"
"$build/tools/sqr-build/sqr-build" "$root/data/armorial/source" "$bases"
python3 - "$bases/nSQR107" <<'PY'
import sys
digits = "0123456789abcdefghijklmnopqrstuvwxyz"
code = lambda n: digits[n // 36 % 36] + digits[n % 36]
count = 20000
with open(sys.argv[1], "ab") as out:
    for n in range(count):
        out.write(f"PY{code(n)}Pays{n}\r\n".encode())
    for n in range(count):
        out.write(f"RG{code(n)}Region{n}$Pays{n}$Pays{(7 * n + 1) % count}$\r\n".encode())
PY
ls -l "$bases/nSQR107" | awk '{print "nSQR107 " $5 " bytes"}'
: >"$work/none.tsv"
"$build/bench/armorial_search_bench" "$work" "$work/none.tsv" 1
