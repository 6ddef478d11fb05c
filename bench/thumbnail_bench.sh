#!/usr/bin/env bash
# Time of one preview as a file manager pays it: a whole `vtgtool thumbnail`
# run (start, read, render, reduce, write the PNG) at 256 pixels, for each
# sample drawing; the mean over RUNS runs (20 by default) of the wall time
# and of the processor time (user + sys), the latter being what a busy
# machine does not inflate.
#   bench/thumbnail_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
runs=${2:-20}
vtgtool="$build/tools/vtgtool/vtgtool"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
TIMEFORMAT='%R %U %S'
printf '%-14s %12s %12s\n' dessin "réel ms" "processeur ms"
for drawing in "$root"/data/samples/*.vtg; do
    times=$({ time (for _ in $(seq "$runs"); do
        "$vtgtool" thumbnail "$drawing" "$out/apercu.png" 256
    done); } 2>&1)
    read -r real user system <<<"$times"
    awk -v name="$(basename "$drawing")" -v real="$real" -v runs="$runs" \
        -v user="$user" -v sys="$system" \
        'BEGIN { printf "%-14s %12.1f %12.1f\n", name, real * 1000 / runs, (user + sys) * 1000 / runs }'
done
