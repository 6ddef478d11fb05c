#!/usr/bin/env bash
# The paint pot of the raster editor beside ImageMagick's flood fill, on the
# same 6000 x 4000 pictures in the same run, at T = 0 and T = 10.
#   bench/raster_side_by_side.sh [BUILD_FOLDER]
# ImageMagick is installed with apt-get when missing. Its fill is timed on a
# picture already in its own memory-mapped cache format (MPC), less the time
# of the same command without the fill, so that both sides count the fill
# alone. Our side is raster_bench (Google Benchmark). The script fails when
# a fill takes over 150 ms or is not at least 5 times faster than ImageMagick.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}

source "$root/bench/side_by_side_common.sh"
convert=$(imagemagick_convert)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build_targets "$root" "$build" "$work/build.log" raster_bench raster_bench_picture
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

"$build/bench/raster_bench" --benchmark_filter=PaintPot --benchmark_format=json >"$work/ours.json"

python3 - "$work/ours.json" "$im_t0" "$im_t10" <<'PY'
import json, sys
runs = {b["name"].split("/")[0]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
theirs = {"BM_PaintPotT0": float(sys.argv[2]), "BM_PaintPotT10": float(sys.argv[3])}
ok = True
print(f"{'fill':<16}{'ours (ms)':>12}{'ImageMagick (ms)':>18}{'ratio':>8}")
for name, label in (("BM_PaintPotT0", "T = 0"), ("BM_PaintPotT10", "T = 10")):
    ours = runs[name]["real_time"]
    ratio = theirs[name] / ours if ours > 0 else float("inf")
    good = ours <= 150 and ratio >= 5
    ok &= good
    print(f"{label:<16}{ours:>12.1f}{theirs[name]:>18.0f}{ratio:>8.1f}  {'ok' if good else 'TOO SLOW'}")
sys.exit(0 if ok else 1)
PY
