#!/usr/bin/env bash
# The raster editor's selection steps on 6000 x 4000 pictures, in one run
# beside the reference libraries:
#  - growing a selection by N = 10 (N + 1 passes of a 3 x 3 dilation: one
#    23 x 23 square) beside ImageMagick's -morphology Dilate Square:11 and
#    OpenCV's cv2.dilate with the same square;
#  - brightness beside OpenCV's cv2.LUT (3 and 4 channels), contrast;
#  - the magic wand at T = 10 on one large region beside OpenCV's
#    cv2.floodFill with the same fixed range, written to a mask;
#  - cutting a folder of 50 pictures into 4 x 4 tiles.
#   bench/raster_selection_side_by_side.sh [BUILD_FOLDER]
# OpenCV runs on one thread (cv2.setNumThreads(1)); ours use the processors
# the run may use (taskset restricts them): both wall-clock and processor
# times are shown. ImageMagick's time is that of the command on its
# memory-mapped cache (MPC) less the same command without the dilation.
# OpenCV (Debian python3-opencv) is only needed here: without it its columns
# are left out. Our times are the medians of 5 repetitions. The script fails
# when a step is over its limit or our grow is not faster than ImageMagick's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}

source "$root/bench/side_by_side_common.sh"
convert=$(imagemagick_convert)
opencv=$(opencv_python)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build_targets "$root" "$build" "$work/build.log" raster_selection_bench raster_bench_picture
"$convert" -size 6000x4000 xc:black -fill white -draw "circle 3000,2000 4500,2000" -type Grayscale "$work/disc.mpc"

base=$(best_ms 3 "$convert" "$work/disc.mpc" null:)
dilate=$(best_ms 3 "$convert" "$work/disc.mpc" -morphology Dilate Square:11 null:)
im_grow=$((dilate - base))

: >"$work/opencv.txt"
if [ -n "$opencv" ]; then
    "$build/bench/raster_bench_picture" "$work/plain.bmp" "$work/grain.bmp"
    "$opencv" "$root/bench/opencv_reference.py" selection "$work/grain.bmp" >"$work/opencv.txt"
fi

"$build/bench/raster_selection_bench" --benchmark_format=json --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true >"$work/ours.json"

PYTHONPATH="$root/bench" python3 - "$work/ours.json" "$im_grow" "$work/opencv.txt" <<'PY'
import sys
from bench_report import load_runs, run, ms as run_ms, target_row
runs = load_runs(sys.argv[1])
im_grow = float(sys.argv[2])
opencv = {}
for line in open(sys.argv[3]):
    fields = line.split()
    opencv[fields[0]] = float(fields[1])
def ms(name, kind="real_time"):
    return run_ms(run(runs, name), kind)
ok = True
# name, step, limit (ms), OpenCV's step, OpenCV's function for the summary
rows = [("BM_WandLargeRegion", "magic wand, one large region", 50, "wand", "floodFill wand"),
        ("BM_GrowN10", "grow N = 10", 16, "grow", "cv2.dilate"),
        ("BM_BrightnessWhole", "brightness, whole picture", 25, "brightness", "cv2.LUT 3 ch."),
        ("BM_ContrastWhole", "contrast, whole picture", 25, None, None),
        ("BM_CutFolder50", "cut 50 pictures into 4 x 4", 20000, None, None)]
print("cpu: processor time of the benchmark's own thread")
print(f"{'step':<32}{'ours (ms)':>11}{'cpu (ms)':>10}{'limit':>8}{'OpenCV (ms)':>13}{'OpenCV / ours':>15}")
for name, label, limit, reference, function in rows:
    ours = ms(name)
    good = ours <= limit
    ok &= good
    theirs = opencv.get(reference) if reference else None
    other = f"{theirs:>13.1f}{theirs / ours:>15.2f}" if theirs is not None else f"{'-':>13}{'-':>15}"
    print(f"{label:<32}{ours:>11.1f}{ms(name, 'cpu_time'):>10.1f}{limit:>8}{other}  {'ok' if good else 'TOO SLOW'}")
    if name != "BM_CutFolder50":
        reference = f"OpenCV {function} {theirs:.1f} ms" if theirs is not None else None
        target_row(label, f"{ours:.1f} ms", reference, f"<= {limit} ms", good)
if "brightness_4" in opencv:
    print(f"OpenCV cv2.LUT on 4 channels (our pixel layout): {opencv['brightness_4']:.1f} ms, "
          f"ratio {opencv['brightness_4'] / ms('BM_BrightnessWhole'):.2f}")
faster = ms("BM_GrowN10") < im_grow
ok &= faster
print(f"ImageMagick -morphology Dilate Square:11: {im_grow:.0f} ms "
      f"({'ours faster' if faster else 'OURS SLOWER'}, ratio {im_grow / ms('BM_GrowN10'):.1f})")
sys.exit(0 if ok else 1)
PY
