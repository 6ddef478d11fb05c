#!/usr/bin/env bash
# Time of one preview as a file manager pays it: a whole `vtgtool thumbnail`
# run (start, read, render, reduce, write the PNG) at 256 pixels, for each
# sample drawing; the mean and the slowest of RUNS runs (20 by default).
#   bench/thumbnail_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
runs=${2:-20}
vtgtool="$build/tools/vtgtool/vtgtool"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
printf '%-14s %10s %10s\n' dessin "moyenne ms" "pire ms"
for drawing in "$root"/data/samples/*.vtg; do
    total=0
    worst=0
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        "$vtgtool" thumbnail "$drawing" "$out/apercu.png" 256
        elapsed=$((($(date +%s%N) - start) / 1000))
        total=$((total + elapsed))
        if ((elapsed > worst)); then worst=$elapsed; fi
    done
    awk -v name="$(basename "$drawing")" -v total="$total" -v runs="$runs" -v worst="$worst" \
        'BEGIN { printf "%-14s %10.1f %10.1f\n", name, total / runs / 1000, worst / 1000 }'
done
