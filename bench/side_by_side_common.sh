# Shared pieces of the side-by-side benchmark scripts (sourced, not run).

# The ImageMagick 6 convert command, installed with apt-get when missing.
imagemagick_convert() {
    local candidate
    for attempt in 1 2; do
        for candidate in /usr/bin/convert-im6.q16 /usr/bin/convert-im6 /usr/bin/magick; do
            if [ -x "$candidate" ] && "$candidate" -version 2>/dev/null | grep -q ImageMagick; then
                echo "$candidate"
                return 0
            fi
        done
        [ "$attempt" -eq 2 ] && break
        local sudo=""
        if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
        $sudo apt-get install -y -qq --no-install-recommends imagemagick >/dev/null
    done
    echo "ImageMagick is missing (apt-get install imagemagick)" >&2
    return 1
}

# build_targets ROOT BUILD LOG TARGET...: an optimised build of the targets;
# on failure the end of the log goes to standard error. Nothing to do when a
# calling script has built them already (BENCH_BUILT=1).
build_targets() {
    local root=$1 build=$2 log=$3
    shift 3
    [ "${BENCH_BUILT:-}" = 1 ] && return 0
    if ! { cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_BENCH=ON &&
        cmake --build "$build" -j "$(nproc)" --target "$@"; } >"$log" 2>&1; then
        echo "the build failed:" >&2
        tail -n 30 "$log" >&2
        return 1
    fi
}

# best_ms RUNS COMMAND...: the best wall-clock time of RUNS runs, in milliseconds.
best_ms() {
    local runs=$1
    shift
    local best="" start end ms
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        ms=$(((end - start) / 1000000))
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    echo "$best"
}

# The Python with Debian's OpenCV bindings (python3-opencv), or nothing with
# a note on standard error: the OpenCV columns are then left out.
opencv_python() {
    if /usr/bin/python3 -c 'import cv2' >/dev/null 2>&1; then
        echo /usr/bin/python3
    else
        echo "OpenCV is missing, its columns are left out (apt-get install python3-opencv)" >&2
    fi
}

# target_row OPERATION OURS REFERENCE TARGET GOOD: one row of the speed-target
# summary (bench/speed_targets.sh), written only when $SPEED_ROWS names its
# file; GOOD is 1 when the target is met. The same row as bench_report.py's.
target_row() {
    [ -n "${SPEED_ROWS:-}" ] || return 0
    local verdict="TOO SLOW"
    if [ "$5" = 1 ]; then verdict=ok; fi
    printf '%s\t%s\t%s\t%s\t%s\n' "$1" "$2" "${3:--}" "$4" "$verdict" >>"$SPEED_ROWS"
}
