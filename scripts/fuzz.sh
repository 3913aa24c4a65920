#!/usr/bin/env bash
# Runs libFuzzer targets side by side, each for the given seconds, from its seed corpus in
# fuzz/corpus/<target> plus what earlier runs found; prints one line per target and fails when any
# target found a crash, a hang or a broken promise.
# Usage: scripts/fuzz.sh BUILD_DIR SECONDS TARGET...
set -uo pipefail
build=$1 seconds=$2
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
declare -A pids
for target in "$@"; do
    seeds=$root/fuzz/corpus/${target%_fuzz}
    found=$build/corpus/$target
    mkdir -p "$found"
    dict=()
    [ -f "$root/fuzz/${target%_fuzz}.dict" ] && dict=(-dict="$root/fuzz/${target%_fuzz}.dict")
    "$build/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "${dict[@]}" -artifact_prefix="$build/$target-" "$found" "$seeds" \
        >"$build/$target.log" 2>&1 &
    pids[$target]=$!
done
status=0
for target in "$@"; do
    if wait "${pids[$target]}"; then verdict=clean; else verdict=FOUND; status=1; fi
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/$target.log" | grep -o '[0-9]*$')
    echo "fuzz: $target: $verdict, ${runs:-?} executions in ${seconds} s (log $build/$target.log)"
done
exit $status
