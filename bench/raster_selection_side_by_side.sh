#!/usr/bin/env bash
# Growing a selection by N = 10 in the raster editor beside ImageMagick's
# -morphology Dilate of the same size (a square of side 2 x 11 + 1: our grow
# is N + 1 passes of a 3 x 3 dilation) on the same 6000 x 4000 disc mask, in
# the same run; then the other selection benchmarks with their limits.
#   bench/raster_selection_side_by_side.sh [BUILD_FOLDER]
# ImageMagick's time is that of the command on its memory-mapped cache (MPC)
# less the same command without the dilation. The script fails when a limit
# is passed or our grow is not faster than ImageMagick's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}

source "$root/bench/side_by_side_common.sh"
convert=$(imagemagick_convert)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build_targets "$root" "$build" "$work/build.log" raster_selection_bench
"$convert" -size 6000x4000 xc:black -fill white -draw "circle 3000,2000 4500,2000" -type Grayscale "$work/disc.mpc"

base=$(best_ms 3 "$convert" "$work/disc.mpc" null:)
dilate=$(best_ms 3 "$convert" "$work/disc.mpc" -morphology Dilate Square:11 null:)
im_grow=$((dilate - base))

"$build/bench/raster_selection_bench" --benchmark_format=json >"$work/ours.json"

python3 - "$work/ours.json" "$im_grow" <<'PY'
import json, sys
runs = {b["name"].split("/")[0]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
im_grow = float(sys.argv[2])
def ms(name):
    b = runs[name]
    scale = {"ms": 1.0, "s": 1000.0, "us": 0.001, "ns": 1e-6}[b["time_unit"]]
    return b["real_time"] * scale
ok = True
rows = [("BM_WandLargeRegion", "magic wand, one large region", 300),
        ("BM_GrowN10", "grow N = 10", 300),
        ("BM_BrightnessWhole", "brightness, whole picture", 100),
        ("BM_ContrastWhole", "contrast, whole picture", 100),
        ("BM_CutFolder50", "cut 50 pictures into 4 x 4", 20000)]
print(f"{'step':<32}{'ours (ms)':>12}{'limit (ms)':>12}")
for name, label, limit in rows:
    good = ms(name) <= limit
    ok &= good
    print(f"{label:<32}{ms(name):>12.1f}{limit:>12}  {'ok' if good else 'TOO SLOW'}")
faster = ms("BM_GrowN10") < im_grow
ok &= faster
print(f"ImageMagick -morphology Dilate Square:11: {im_grow:.0f} ms "
      f"({'ours faster' if faster else 'OURS SLOWER'}, ratio {im_grow / ms('BM_GrowN10'):.1f})")
sys.exit(0 if ok else 1)
PY
