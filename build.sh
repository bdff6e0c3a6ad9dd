#!/usr/bin/env bash
# ./build.sh run       build and start the program
# ./build.sh test      build and run every test
# ./build.sh test-asan build and run every test under AddressSanitizer and UBSan
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake pkg-config libgl-dev qt6-base-dev qt6-base-dev-tools
          qt6-base-private-dev qt6-multimedia-dev qt6-svg-dev libgtest-dev fonts-dejavu-core
          fonts-liberation2 pulseaudio pulseaudio-utils ccache xvfb openbox fluxbox icewm xdotool x11-utils
          libxcb1-dev matchbox-window-manager metacity jwm dbus weston qt6-wayland)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        export DEBIAN_FRONTEND=noninteractive
        apt-get update
        apt-get install -y --no-install-recommends "${missing[@]}"
    else
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
}

build() {  # build <folder> [cmake options...]
    local dir=$1; shift
    local launcher=()
    # A compiler cache, where the machine has one, makes rebuilds of other checkouts cheap.
    # Paths are hashed relative to the checkout, and the build folder is left out of the
    # hash (the debug information would put it in), so every clone shares one cache.
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache) &&
        export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDARTS_WERROR=ON "${launcher[@]}" "$@" >/dev/null
    cmake --build "$dir" -j"$(nproc)"
}

run_tests() {  # run_tests <folder> <timeout>
    # Every test side by side, one per processor. The tests on an X server of their own say
    # in CMake that they take two, those of the private sound server share a lock, and the
    # longest (the real program's games at a player's pace) start first.
    ctest --test-dir "$1" --output-on-failure --timeout "$2" -j"$(nproc)"
}

case "${1:-}" in
    run)
        install_missing
        build build
        exec ./build/bin/dartboard
        ;;
    test)
        install_missing
        build build
        run_tests build 120
        ;;
    test-asan)
        install_missing
        build build-asan -DDARTS_SANITIZE=ON
        ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 run_tests build-asan 300
        ;;
    *)
        echo "usage: $0 run | test | test-asan" >&2
        exit 2
        ;;
esac
