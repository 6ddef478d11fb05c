#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: the whole suite, the
# headless tests again under AddressSanitizer + UndefinedBehaviorSanitizer,
# and a bounded run of every fuzz target.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

echo "== sanitizer build (headless tests)"
"$root/scripts/build.sh" "$root/build-asan" -DSUITE_SANITIZE=ON -DSUITE_HEADLESS_ONLY=ON -DCMAKE_BUILD_TYPE=Debug
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    QT_QPA_PLATFORM=offscreen ctest -j "$(nproc)" --output-on-failure)

echo "== fuzz targets (bounded)"
"$root/fuzz/run.sh" "${FUZZ_SECONDS:-30}"

echo "== full build and tests"
"$root/scripts/build.sh" "$root/build"
(cd "$root/build" && QT_QPA_PLATFORM=offscreen ctest -j "$(nproc)" --output-on-failure)
