#!/usr/bin/env bash
# Runs the suite's own benchmarks on an optimised build:
#  - drawing files: reading and writing a large drawing (throughput), and the
#    peak memory of reading it;
#  - the viewer: opening and rendering a drawing, the window's start-up;
#  - the editor: the undo history on the large drawing, the input (hover
#    hit-test, one anchor drag step with its refresh), the windows (start-up
#    of the main window, one drag step repainted in a drawing window), one
#    step of a live semé frame drag (20 x 20 tiles of a 50-path motif), the
#    recovery write and file panel thumbnail, the free transformation on
#    2,000 paths, the automatic weld, and the colouring page;
#  - the register browser: its index on 200,000 names and its plates;
#  - S_QUAERO on the 1,000,000-family synthetic database: a keystroke in a
#    type-ahead field, the family list paged at 5000 names, the start-up and
#    "Valider la recherche";
#  - one drawing preview, as a file manager makes it through the thumbnailer.
# The side-by-side scripts compare with other tools; bench/speed_targets.sh
# runs those that carry the speed targets and prints every target in one table.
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
# S_QUAERO on the 1,000,000-family synthetic database, made once in the
# folder the armorial side-by-side script uses: the assistant's type-ahead,
# the family list paged at 5000 names, then the start-up through file://
# with the sample register collection, dictionary and drawing catalogue beside
# the database, and "Valider la recherche" for a common word until the left
# list shows it.
armorial_server=$("$root/bench/armorial_synthetic_server.sh" "$build" 1000000 "${ARMORIAL_BENCH_WORK:-/tmp/armorial-bench}")
# The synthetic database at the format's ceiling fits the bound of every file.
ceiling_server=$("$root/bench/armorial_synthetic_server.sh" "$build" 2146689 "${ARMORIAL_BENCH_WORK:-/tmp/armorial-bench}")
"$build/bench/armorial_file_limits" "$ceiling_server"
"$build/bench/search_assistant_bench" --server="$armorial_server"
"$build/bench/family_list_paging_bench" "$armorial_server"
ln -sfn "$build/server/integral/dravosk" "$armorial_server/integral/dravosk"
ln -sfn "$build/server/integral/dico" "$armorial_server/integral/dico"
ln -sfn "$build/server/integral/squaero/dessins" "$armorial_server/integral/squaero/dessins"
"$build/bench/squaero_startup_bench" "$armorial_server"
"$build/bench/squaero_search_bench" "$armorial_server" azur
# One drawing preview, as a file manager makes it through the thumbnailer.
"$root/bench/thumbnail_bench.sh" "$build"
