#!/usr/bin/env bash
# Builds two commits, each in a git worktree of its own in a temporary folder with its own
# RelWithDebInfo build, and prints every speed figure of scripts/bench_figures.py for both with
# the ratio NEW/OLD, the runs of the two builds taking turns.
# Usage: scripts/bench-compare.sh OLD NEW [--runs N] [--cpus LIST]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
    echo "usage: scripts/bench-compare.sh OLD NEW [--runs N] [--cpus LIST]" >&2
    exit 2
fi
old=$1 new=$2
shift 2
jobs=${JOBS:-3}
work=$(mktemp -d /tmp/carpark-compare-XXXXXX)
cleanup() {
    for tree in "$work"/old "$work"/new; do
        [ -d "$tree" ] && git worktree remove --force "$tree"
    done
    rm -rf "$work"
}
trap cleanup EXIT

for side in old new; do
    commit=${!side}
    git worktree add --detach "$work/$side" "$commit" > /dev/null
    echo "building $side ($commit)" >&2
    cmake -S "$work/$side" -B "$work/$side/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
    cmake --build "$work/$side/build" -j "$jobs" --target carpark carpark_bench > /dev/null
    # The standard serializer's side of the save figure, where the commit has it and mono is here.
    if command -v mono > /dev/null; then
        cmake --build "$work/$side/build" -j "$jobs" --target carpark_interop_program \
            > /dev/null 2>&1 || true
    fi
done

./scripts/bench_figures.py --label "old" --label "new" "$@" "$work/old/build" "$work/new/build"
