#!/usr/bin/env bash
# Runs the drawing-file benchmarks on an optimised build: throughput of
# reading and writing a large drawing, the peak memory of reading it, the
# viewer, the editor's undo history on the large drawing, the editor's input
# (hover hit-test, one anchor drag step with its refresh) and its windows
# (start-up of the main window, one drag step repainted in a drawing window),
# and one step of a live semé frame drag (20 x 20 tiles of a 50-path motif).
# viewer, the editor's undo history on the large drawing and its free
# transformation on 2,000 paths.
# viewer, the editor's undo history on the large drawing and its automatic weld.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_BENCH=ON
"$build/bench/vtg_io_bench"
file=$(mktemp --suffix=.vtg)
trap 'rm -f "$file"' EXIT
"$build/bench/vtg_peak_memory" generate "$file"
"$build/bench/vtg_peak_memory" read "$file"
"$build/bench/viewer_bench"
"$build/bench/editor_history_bench"
"$build/bench/register_index_bench"
"$build/bench/editor_input_bench"
"$build/bench/editor_window_bench"
"$build/bench/editor_seme_bench"
"$build/bench/editor_files_bench"
"$build/bench/editor_transform_bench"
"$build/bench/editor_paths_bench"
"$build/bench/editor_colour_bench"
"$build/bench/register_plate_bench"
