#!/usr/bin/env bash
# Side-by-side comparisons of the renderer with other tools, on an optimised
# build:
#  - the surface flood fill of a 4000 x 4000 irregular zone against
#    ImageMagick's floodfill (its decode and encode time, measured without the
#    fill, is taken off);
#  - `vtgtool render` against rsvg-convert on the same drawing's outlines
#    (exported by `vtgtool svg --no-colouring`), at the same size;
#  - the peak memory of the export rendering at factors 3 and 6,
#  then the rendering benchmarks (flood fill, refresh, export), the median of
#  5 repetitions each.
# ImageMagick and rsvg-convert are only needed here: the script installs the
# Debian packages imagemagick and librsvg2-bin when they are missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-"$root/build"}
if [ -z "${BUILD:-}" ]; then
    "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_BENCH=ON
fi

# The real ImageMagick, never a stand-in earlier on the PATH.
im_convert=/usr/bin/convert-im6.q16
if [ ! -x "$im_convert" ] || ! command -v rsvg-convert >/dev/null; then
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    $SUDO apt-get install -y -qq --no-install-recommends imagemagick librsvg2-bin >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tool="$build/bench/render_tool_bench"
vtgtool="$build/tools/vtgtool/vtgtool"

source "$root/bench/side_by_side_common.sh"

echo "== flood fill, 4000 x 4000 irregular zone"
read -r seed_x seed_y < <("$tool" zone "$work/zone.bmp")
"$im_convert" "$work/zone.bmp" "$work/zone.ppm"
read -r ours_ms filled < <("$tool" fill "$work/zone.bmp" "$seed_x" "$seed_y")
im_total=$(best_ms 5 "$im_convert" "$work/zone.ppm" -fill red -draw "color $seed_x,$seed_y floodfill" "$work/im.ppm")
im_io=$(best_ms 5 "$im_convert" "$work/zone.ppm" "$work/im-io.ppm")
im_fill=$(( im_total - im_io ))
awk -v ours="$ours_ms" -v px="$filled" -v im="$im_fill" -v total="$im_total" 'BEGIN {
    printf "ours: %.1f ms for %d pixels = %.0f Mpx/s\n", ours, px, px / ours / 1000
    printf "ImageMagick: %d ms with reading and writing, about %d ms for the fill = %.0f Mpx/s\n", total, im, (im > 0 ? px / im / 1000 : 0)
    if (im > 0) printf "ratio: ours is %.1f x faster\n", im / ours
}'

echo "== vtgtool render against rsvg-convert (outlines of a dense drawing)"
# The dense drawing without its colour clicks: the same outlines on both sides.
"$tool" drawing "$work/dense.vtg" outlines
"$vtgtool" svg --no-colouring "$work/dense.vtg" "$work/dense.svg"
size=$(sed -n 's/.*width="\([0-9]*\)" height="\([0-9]*\)".*/\1 \2/p' "$work/dense.svg" | head -n 1)
read -r svg_w svg_h <<<"$size"
rsvg=$(best_ms 5 rsvg-convert -w "$svg_w" -h "$svg_h" -o "$work/rsvg.png" "$work/dense.svg")
for blur in 1 3; do
    ours_render=$(best_ms 5 "$vtgtool" render --blur "$blur" --format png "$work/dense.vtg" "$work/ours.png")
    awk -v o="$ours_render" -v r="$rsvg" -v w="$svg_w" -v h="$svg_h" -v b="$blur" 'BEGIN {
        printf "%d x %d: vtgtool render --blur %d %d ms, rsvg-convert %d ms: rsvg-convert / vtgtool = %.2f\n", w, h, b, o, r, (o > 0 ? r / o : 0)
    }'
    if [ "$blur" = 1 ]; then
        target_row "vtgtool render --blur 1, $svg_w x $svg_h" "$ours_render ms" "rsvg-convert $rsvg ms" \
            ">= 2 x faster" "$(awk -v o="$ours_render" -v r="$rsvg" 'BEGIN { print (r >= 2 * o) ? 1 : 0 }')"
    fi
done

echo "== export rendering, peak memory"
"$tool" peak 3
"$tool" peak 6

echo "== rendering benchmarks"
"$build/bench/render_bench" --benchmark_min_time=0.5 --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_out="$work/render.json" --benchmark_out_format=json
# The refresh of 2,000 paths (20,000 anchors) and of 20,000 paths.
PYTHONPATH="$root/bench" python3 - "$work/render.json" <<'PY'
import sys
from bench_report import load_runs, run, ms, target_row
runs = load_runs(sys.argv[1])
for paths, limit in ((2000, 8), (20000, 40)):
    wall = ms(run(runs, f"BM_RefreshMode0/paths:{paths}"))
    target_row(f"refresh, {paths:,} paths / {paths * 10:,} anchors", f"{wall:.1f} ms", None, f"<= {limit} ms",
               wall <= limit)
PY
