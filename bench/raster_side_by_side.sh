#!/usr/bin/env bash
# The paint pot of the raster editor beside ImageMagick's flood fill, on the
# same 6000 x 4000 pictures in the same run, at T = 0 and T = 10; then the
# surface flood fill of a 4000 x 4000 irregular zone beside OpenCV's
# cv2.floodFill (one thread), on 3 channels against our 32-bit pixels and on
# 1 channel against our byte plane.
#   bench/raster_side_by_side.sh [BUILD_FOLDER]
# ImageMagick is installed with apt-get when missing. Its fill is timed on a
# picture already in its own memory-mapped cache format (MPC), less the time
# of the same command without the fill, so that both sides count the fill
# alone. Our side is raster_bench (Google Benchmark, the median of 5
# repetitions) and flood_fill_tool. The script fails when
# a fill takes over 150 ms or is not at least 5 times faster than ImageMagick,
# or when our 32-bit surface fill runs below 600 Mpx/s. OpenCV (Debian
# python3-opencv) is only needed here: without it its columns are left out.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}

source "$root/bench/side_by_side_common.sh"
convert=$(imagemagick_convert)
opencv=$(opencv_python)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build_targets "$root" "$build" "$work/build.log" raster_bench raster_bench_picture render_tool_bench flood_fill_tool
"$build/bench/raster_bench_picture" "$work/plain.bmp" "$work/grain.bmp"
"$convert" "$work/plain.bmp" "$work/plain.mpc"
"$convert" "$work/grain.bmp" "$work/grain.mpc"


# ImageMagick's fuzz is a distance over the channels; 10 levels of 255.
im_fill_ms() {
    local picture=$1 fuzz=$2
    local base fill
    base=$(best_ms 3 "$convert" "$picture" null:)
    fill=$(best_ms 3 "$convert" "$picture" -fuzz "$fuzz" -fill blue -draw "color 10,10 floodfill" null:)
    echo $((fill - base))
}
im_t0=$(im_fill_ms "$work/plain.mpc" 0)
im_t10=$(im_fill_ms "$work/grain.mpc" 3.922%)

"$build/bench/raster_bench" --benchmark_filter=PaintPot --benchmark_format=json --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true >"$work/ours.json"

# The surface flood fill: ours and OpenCV's on the same zone, same seed.
read -r seed_x seed_y < <("$build/bench/render_tool_bench" zone "$work/zone.bmp")
"$build/bench/flood_fill_tool" "$work/zone.bmp" "$seed_x" "$seed_y" >"$work/fill.txt"
: >"$work/opencv.txt"
if [ -n "$opencv" ]; then
    "$opencv" "$root/bench/opencv_reference.py" fill "$work/zone.bmp" "$seed_x" "$seed_y" >"$work/opencv.txt"
fi

PYTHONPATH="$root/bench" python3 - "$work/ours.json" "$im_t0" "$im_t10" "$work/fill.txt" "$work/opencv.txt" <<'PY'
import sys
from bench_report import load_runs, run, ms, target_row
runs = load_runs(sys.argv[1])
theirs = {"BM_PaintPotT0": float(sys.argv[2]), "BM_PaintPotT10": float(sys.argv[3])}
ok = True
print(f"{'fill':<16}{'ours (ms)':>12}{'ImageMagick (ms)':>18}{'ratio':>8}")
for name, label in (("BM_PaintPotT0", "T = 0"), ("BM_PaintPotT10", "T = 10")):
    ours = ms(run(runs, name))
    ratio = theirs[name] / ours if ours > 0 else float("inf")
    good = ours <= 150 and ratio >= 5
    ok &= good
    print(f"{label:<16}{ours:>12.1f}{theirs[name]:>18.0f}{ratio:>8.1f}  {'ok' if good else 'TOO SLOW'}")

# Surface flood fill, 4000 x 4000: "name wall_ms [cpu_ms] pixels" per line.
def table(path):
    rows = {}
    for line in open(path):
        fields = line.split()
        rows[fields[0]] = [float(f) for f in fields[1:]]
    return rows
ours, opencv = table(sys.argv[4]), table(sys.argv[5])
print(f"{'surface fill':<28}{'ours (ms)':>11}{'cpu (ms)':>10}{'Mpx/s':>8}{'OpenCV (ms)':>13}{'Mpx/s':>8}{'OpenCV / ours':>15}")
for mine, theirs, label in (("fill_4", "fill_3", "32-bit / 3 channels"), ("fill_1", "fill_1", "byte plane / 1 channel")):
    wall, cpu, pixels = ours[mine]
    rate = pixels / wall / 1000
    line = f"{label:<28}{wall:>11.1f}{cpu:>10.1f}{rate:>8.0f}"
    if theirs in opencv:
        other, filled = opencv[theirs]
        line += f"{other:>13.1f}{filled / other / 1000:>8.0f}{other / wall:>15.2f}"
        if filled != pixels:
            line += f"  (OpenCV filled {filled:.0f} pixels, ours {pixels:.0f})"
    if mine == "fill_4":
        good = rate >= 600
        ok &= good
        line += f"  {'ok' if good else 'TOO SLOW'} (limit 600 Mpx/s)"
        reference = " / ".join(f"{channels} ch. {opencv[key][1] / opencv[key][0] / 1000:.0f}"
                               for key, channels in (("fill_1", 1), ("fill_3", 3)) if key in opencv)
        target_row("flood fill 4000 x 4000, one zone", f"{rate:.0f} Mpx/s",
                   f"OpenCV floodFill {reference} Mpx/s" if reference else None, ">= 600 Mpx/s", good)
    print(line)
sys.exit(0 if ok else 1)
PY
