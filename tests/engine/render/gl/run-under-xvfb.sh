#!/bin/sh
# tests/engine/render/gl/run-under-xvfb.sh
# Runs a program on a virtual X server with Mesa's software OpenGL, so the drawing tests run the
# same on a desktop, a server without a display and CI.
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "run-under-xvfb: xvfb-run not found; the OpenGL tests need a virtual display:" \
         "install the xvfb package (scripts/deps.sh does)" >&2
    exit 1
fi
exec xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp" "$@"
