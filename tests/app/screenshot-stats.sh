#!/bin/sh
# tests/app/screenshot-stats.sh
# Runs `carpark screenshot --stats` for a scene and checks the figures it prints: times measured,
# draw calls and triangles counted, and the draw calls within a limit.
# Usage: screenshot-stats.sh CARPARK MAX_DRAW_CALLS SCREENSHOT_ARGS...
carpark=$1
max_draw_calls=$2
shift 2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
line=$("$carpark" --data-dir "$dir" screenshot --out "$dir/shot.png" --size 640x360 \
       --frames 24 --stats "$@" 2>/dev/null | tail -n 1) || exit 1
echo "$line"
echo "$line" | jq -e --argjson most "$max_draw_calls" '
    .stats.measuredFrames > 0 and .stats.frameMs > 0 and .stats.mainThreadMs > 0 and
    .stats.mainThreadMs <= .stats.frameMs and .stats.triangles > 0 and
    .stats.drawCalls > 0 and .stats.drawCalls <= $most and (.stats.renderer | length) > 0' \
    >/dev/null || { echo "screenshot-stats: figures out of bounds" >&2; exit 1; }
