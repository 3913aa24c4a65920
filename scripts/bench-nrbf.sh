#!/usr/bin/env bash
# Times the save-file round trip of the default profile in memory (written to bytes, read back):
# ours with Google Benchmark, the platform's standard serializer under Mono on the same profile,
# and prints both medians and how many times faster ours is. Usage: scripts/bench-nrbf.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$build" -j "$(nproc)" --target carpark_bench carpark_interop_program > /dev/null
profile=$(mktemp --suffix=.Gd)
trap 'rm -f "$profile"' EXIT

ours=$(CARPARK_BENCH_PROFILE_OUT="$profile" "$build/bench/carpark_bench" \
    --benchmark_filter='^BM_ProfileRoundTrip$' --benchmark_repetitions=15 \
    --benchmark_report_aggregates_only=true --benchmark_format=json |
    python3 -c 'import json, sys
runs = [b for b in json.load(sys.stdin)["benchmarks"] if b.get("aggregate_name") == "median"]
print("%.3f" % runs[0]["real_time"])')
theirs=$(mono "$build/tests/interop/CarPark.exe" bench "$profile" 200)

python3 - "$ours" "$theirs" "$(stat -c %s "$profile")" <<'PY'
import sys
ours, theirs, size = float(sys.argv[1]), float(sys.argv[2]), int(sys.argv[3])
print(f"default profile, {size} bytes, write + read in memory (median per round trip)")
print(f"  ours (C++):                        {ours:9.2f} us")
print(f"  platform serializer (Mono):        {theirs:9.2f} us")
print(f"  ours is {theirs / ours:.1f} times faster")
PY
