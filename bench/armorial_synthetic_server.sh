#!/usr/bin/env bash
# Makes the synthetic armorial database of N families (default 1,000,000) as
# a server folder, once, and prints the folder: WORK/server-N, whose
# integral/squaero/bases/ holds the compiled files.
#
#   bench/armorial_synthetic_server.sh BUILD [N] [WORK]
set -euo pipefail
build=$1
families=${2:-1000000}
work=${3:-/tmp/armorial-bench}
source="$work/source-$families"
server="$work/server-$families"
if [[ ! -f "$server/integral/squaero/bases/nSQR104" ]]; then
    mkdir -p "$work"
    [[ -f "$source/familles.tsv" ]] || "$build/tools/sqr-synth/sqr-synth" "$families" "$source" >&2
    rm -rf "$server"
    "$build/tools/sqr-build/sqr-build" "$source" "$server/integral/squaero/bases" >&2
fi
echo "$server"
