#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time.
#   fuzz/run.sh [SECONDS]   (default 60 per target)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DSUITE_FUZZ=ON -DBUILD_TESTING=OFF \
    -DSUITE_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets="vtg_reader_fuzz swap_alphabet_fuzz image_decode_fuzz drawing_render_fuzz version_list_fuzz armorial_db_fuzz search_query_fuzz armorial_source_fuzz server_settings_fuzz register_index_fuzz drawing_library_fuzz preferences_lines_fuzz drawing_catalogue_fuzz"
cmake --build "$build" --target $targets
for target in $targets; do
    seeds="$root/fuzz/seeds/${target%_fuzz}"
    corpus="$build/corpus-$target"
    mkdir -p "$corpus"
    echo "fuzzing $target for ${seconds}s"
    "$build/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
        "$corpus" "$seeds" 2>&1 | tail -n 12
done
