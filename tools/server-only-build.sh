#!/usr/bin/env bash
# Configures the game server alone (-DPB_SERVER_ONLY=ON, its tests included) in a scratch build
# folder with every SDL package disabled, so any find_package of SDL in that configuration fails
# it; builds gameserver and bench_server there and checks that nothing of the engine, the game or the
# app was built. The ctest entry ServerOnlyBuild.* runs it, so the option cannot rot unnoticed.
#   tools/server-only-build.sh BUILD_DIR [--test]    --test builds everything and runs the tests
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [--test]" >&2; exit 2; }
build=$1
cd "$(dirname "$0")/.."

sdl_disabled=()
for package in SDL2 SDL2_ttf SDL2_image SDL2_mixer; do
    sdl_disabled+=("-DCMAKE_DISABLE_FIND_PACKAGE_$package=ON")
done
cmake -S . -B "$build" -G Ninja --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Debug -DPB_SERVER_ONLY=ON \
    -DPB_WERROR=ON "${sdl_disabled[@]}" >/dev/null
if grep -q '^SDL2[A-Za-z_]*_DIR:' "$build/CMakeCache.txt"; then
    echo "server-only build: the configuration looked for SDL" >&2
    exit 1
fi
jobs=${PB_SERVER_ONLY_JOBS:-$(nproc)}
testing=false
[ "${2:-}" = --test ] && testing=true
targets=(gameserver bench_server)
if $testing; then
    cmake --build "$build" -j "$jobs"
    targets+=(server_tests storage_tests server_crash_tests http_tests net_tests fuzz_server_request)
else
    cmake --build "$build" -j "$jobs" --target "${targets[@]}"
fi
for target in "${targets[@]}"; do
    if [ -z "$(find "$build" -type f -name "$target" -perm -u+x)" ]; then
        echo "server-only build: $target was not built" >&2
        exit 1
    fi
done
for library in libpb_engine.a libpb_engine_sdl.a libpb_game.a libpb_app_scene.a libpb_app_server.a; do
    if [ -n "$(find "$build" -name "$library")" ]; then
        echo "server-only build: built $library, which the server does not need" >&2
        exit 1
    fi
done
echo "server-only build: ${targets[*]} built without SDL in $build"
if $testing; then
    ctest --test-dir "$build" -j "$jobs" --output-on-failure
fi
