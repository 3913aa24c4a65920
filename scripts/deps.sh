#!/usr/bin/env bash
# Installs the Debian packages the game builds, runs and tests with. Safe to run again: it only
# installs what is missing. As root it installs; otherwise it prints the command to run and fails.
set -euo pipefail

packages=(
    # toolchain
    cmake g++ make pkg-config
    # window, input, audio device, clipboard; GL loading; maths
    libsdl2-dev libepoxy-dev libglm-dev
    # rigid bodies and colliders; navigation mesh for computer cars
    libbullet-dev librecast-dev
    # text rendering and PNG writing; the interface font
    libstb-dev fonts-dejavu-core
    # data files, command line, HTTPS probe, key-value and event stores
    nlohmann-json3-dev libcli11-dev libcurl4-openssl-dev libsqlite3-dev
    # developer overlays
    libimgui-dev
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    # rendering tests without a display: virtual X server and Mesa's software renderer
    xvfb xauth libgl1-mesa-dri
    # save-format interoperability tests
    mono-mcs mono-runtime
    # the layout check of make test and make format
    clang-format
    # fuzzing the save-file reader (make fuzz; not needed by make test)
    clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

install_cmd="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
    echo "deps.sh: these Debian packages are missing: ${missing[*]}" >&2
    echo "deps.sh: install them as root with:" >&2
    echo "    apt-get update && $install_cmd" >&2
    exit 1
fi

echo "deps.sh: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# shellcheck disable=SC2086
$install_cmd
