#!/usr/bin/env bash
# Every speed target of the suite in one run, on one optimised build, ending
# with one table: operation, our figure, the reference tool's figure of the
# same run where there is one, the target, and "ok" or "TOO SLOW".
#   bench/speed_targets.sh        (BUILD=FOLDER for another build folder than build/)
# The side-by-side scripts measure and judge their own rows; this script runs
# each of them once, adds the drawing-file throughput, and gathers the rows
# they write to $SPEED_ROWS (see bench_report.py):
#  - raster_selection_side_by_side.sh: grow N = 10, brightness, contrast and
#    the magic wand on 6000 x 4000 pictures, beside OpenCV;
#  - raster_side_by_side.sh: the surface flood fill of a 4000 x 4000 zone in
#    Mpx/s, beside OpenCV's floodFill on 1 and 3 channels;
#  - render_side_by_side.sh: the refresh of 2,000 and 20,000 paths, and
#    `vtgtool render --blur 1` beside rsvg-convert on the same outlines;
#  - vtg_io_bench: reading and writing the 22.5 MB drawing, in MB/s of wall time;
#  - armorial_side_by_side.py: sqr-build on 2,146,689 synthetic families (the
#    format's ceiling, 129^3) with its peak memory, the 20 queries of
#    armorial_queries.tsv on that database, and sqr-build refusing a
#    10,000,000-family source. The synthetic sources are made once in
#    $ARMORIAL_BENCH_WORK (default /tmp/armorial-bench, about 1.2 GB).
# Each script also prints its full figures (processor times, ImageMagick and
# FTS5 comparisons) above the table. The exit status is non-zero when a row
# misses its target or a measurement gave no row. On a loaded machine wall
# times count the waits for a free core: the load is shown before and after.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-"$root/build"}
source "$root/bench/side_by_side_common.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SPEED_ROWS="$work/rows.tsv"
: >"$SPEED_ROWS"
load_before=$(uptime)

echo "== building the benchmarks (RelWithDebInfo) in $build"
build_targets "$root" "$build" "$work/build.log" raster_selection_bench raster_bench raster_bench_picture \
    flood_fill_tool render_tool_bench render_bench vtgtool vtg_io_bench sqr-synth sqr-build \
    armorial_search_bench || exit 1
export BENCH_BUILT=1

# step TITLE ROWS COMMAND...: runs one measurement, which should add ROWS rows
# to the table; a row it did not give is a failed row of its own.
failed_scripts=()
step() {
    local title=$1 expected=$2
    shift 2
    echo
    echo "=== $title"
    local before status
    before=$(wc -l <"$SPEED_ROWS")
    "$@"
    status=$?
    local given=$(($(wc -l <"$SPEED_ROWS") - before))
    if [ "$status" -ne 0 ]; then failed_scripts+=("$title (exit $status)"); fi
    if [ "$given" -ne "$expected" ]; then
        printf '%s\t%s\t-\t-\tFAILED\n' "$title" "$given of $expected rows" >>"$SPEED_ROWS"
    fi
}

# Reading and writing the 22.5 MB drawing: the median of 5 repetitions, the
# file's bytes over the wall-clock time (the benchmark's own rate counts
# processor time).
vtg_io() {
    "$build/bench/vtg_io_bench" --benchmark_format=json --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true >"$work/vtg_io.json" || return 1
    PYTHONPATH="$root/bench" python3 - "$work/vtg_io.json" <<'PY'
import sys
from bench_report import load_runs, run, ms, target_row
runs = load_runs(sys.argv[1])
written = run(runs, "BM_WriteVtg")["file_MB"]
# The read benchmark parses the file less its final line end.
for name, step, megabytes in (("BM_ReadVtg", "read", written - 2e-6), ("BM_WriteVtg", "write", written)):
    b = run(runs, name)
    rate = megabytes / (ms(b) / 1000)
    print(f".vtg {step}, {written:.1f} MB: {ms(b):.1f} ms wall, {ms(b, 'cpu_time'):.1f} ms cpu, {rate:.0f} MB/s")
    target_row(f".vtg {step}, {written:.1f} MB drawing", f"{rate:.0f} MB/s", None, ">= 300 MB/s", rate >= 300)
PY
}

step "grow, brightness, contrast, magic wand" 4 "$root/bench/raster_selection_side_by_side.sh" "$build"
step "surface flood fill" 1 "$root/bench/raster_side_by_side.sh" "$build"
step "refresh, vtgtool render" 3 env BUILD="$build" "$root/bench/render_side_by_side.sh"
step ".vtg read and write" 2 vtg_io
step "armorial at its ceiling" 3 python3 "$root/bench/armorial_side_by_side.py" --families 2146689 \
    --oversized 10000000 --build "$build" --work "${ARMORIAL_BENCH_WORK:-/tmp/armorial-bench}"

echo
echo "=== speed targets"
echo "load before: ${load_before##*load average: }"
echo "load after:  $(uptime | sed 's/.*load average: //')"
for script in "${failed_scripts[@]}"; do
    echo "non-zero exit of $script: see its output above"
done
python3 - "$SPEED_ROWS" <<'PY'
import sys
rows = [line.rstrip("\n").split("\t") for line in open(sys.argv[1], encoding="utf-8")]
header = ["operation", "ours", "reference, same run", "target", ""]
widths = [max(len(r[i]) for r in rows + [header]) for i in range(4)]
for r in [header] + rows:
    print("  ".join(cell.ljust(width) for cell, width in zip(r, widths)) + "  " + r[4])
missed = [r[0] for r in rows if r[4] != "ok"]
print("every target met" if not missed else f"{len(missed)} of {len(rows)} targets missed")
sys.exit(1 if missed else 0)
PY
