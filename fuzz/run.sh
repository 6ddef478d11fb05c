#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time, as many
# at once as there are processors (FUZZ_JOBS overrides): each libFuzzer run
# uses one core, so the stage takes the time of the targets divided by that.
#   fuzz/run.sh [SECONDS]   (default 60 per target)
# Every target runs its full time even when another one fails; the script then
# names the failing targets and ends with status 1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
jobs=${FUZZ_JOBS:-$(nproc)}
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DSUITE_FUZZ=ON -DBUILD_TESTING=OFF \
    -DSUITE_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets="vtg_reader_fuzz swap_alphabet_fuzz image_decode_fuzz drawing_render_fuzz version_list_fuzz armorial_db_fuzz search_query_fuzz armorial_source_fuzz server_settings_fuzz register_index_fuzz drawing_library_fuzz preferences_lines_fuzz drawing_catalogue_fuzz seme_line_fuzz"
cmake --build "$build" --target $targets
logs="$build/logs"
mkdir -p "$logs"

declare -A running=() # process id -> target
failed=()

# Waits for one run to end and prints the end of its output.
finish_one() {
    local pid status=0
    wait -n -p pid || status=$?
    local target=${running[$pid]}
    unset "running[$pid]"
    echo "== $target ($([ "$status" -eq 0 ] && echo "done" || echo "FAILED, status $status"))"
    tail -n 12 "$logs/$target.log"
    if [ "$status" -ne 0 ]; then
        failed+=("$target")
    fi
}

for target in $targets; do
    while [ "${#running[@]}" -ge "$jobs" ]; do
        finish_one
    done
    seeds="$root/fuzz/seeds/${target%_fuzz}"
    corpus="$build/corpus-$target"
    mkdir -p "$corpus"
    echo "fuzzing $target for ${seconds}s"
    "$build/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
        "$corpus" "$seeds" >"$logs/$target.log" 2>&1 &
    running[$!]=$target
done
while [ "${#running[@]}" -gt 0 ]; do
    finish_one
done

if [ "${#failed[@]}" -gt 0 ]; then
    echo "fuzz targets that failed: ${failed[*]} (full output in $logs)" >&2
    exit 1
fi
