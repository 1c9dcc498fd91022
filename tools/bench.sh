#!/usr/bin/env bash
# Builds the release preset (benchmarks on) and runs the benchmarks, each bounded in time:
# bench_engine and bench_tables (Google Benchmark, a short minimum time per case) and bench_server
# (the save benchmark), and the game's frame cost: the headless autoplay's game seconds per wall
# second, update only and update plus drawing each frame off screen.
#   tools/bench.sh [--seconds S] [--postgres URL | --postgres-local] [--only server|engine|tables|game]
#                  [--build-dir DIR]
#     --seconds S       measured seconds per bench_server case (default 3)
#     --postgres URL    adds the PostgreSQL cases against that database
#     --postgres-local  starts a throwaway PostgreSQL cluster with durable commits (fsync on, as in
#                       production) in a temporary folder, benchmarks it and removes it
#     --build-dir DIR   builds the release configuration in DIR instead of the preset's build/release
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=3
postgres_url=""
postgres_local=0
only=""
build_dir=""
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) seconds=$2; shift 2 ;;
        --postgres) postgres_url=$2; shift 2 ;;
        --postgres-local) postgres_local=1; shift ;;
        --only) only=$2; shift 2 ;;
        --build-dir) build_dir=$2; shift 2 ;;
        *) echo "usage: $0 [--seconds S] [--postgres URL | --postgres-local] [--only server|engine|tables|game] [--build-dir DIR]" >&2; exit 2 ;;
    esac
done

jobs=$(( $(nproc) < 6 ? $(nproc) : 6 ))
if [ -n "$build_dir" ]; then
    build=$build_dir
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPB_BUILD_BENCH=ON -DPB_SANITIZE=OFF >/dev/null
else
    build=build/release
    cmake --preset release -DPB_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" -j "$jobs" --target bench_server bench_engine bench_tables game

pg_folder=""
pg_bin_dir() {
    local dir
    for dir in $(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V -r) /usr/local/bin /usr/bin; do
        if [ -x "$dir/initdb" ] && [ -x "$dir/pg_ctl" ]; then echo "$dir"; return 0; fi
    done
    echo "bench: no PostgreSQL server (initdb, pg_ctl) found" >&2
    return 1
}
as_owner() {
    if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
stop_local_postgres() {
    if [ -n "$pg_folder" ] && [ -d "$pg_folder/data" ]; then
        as_owner "$(pg_bin_dir)/pg_ctl" -D "$pg_folder/data" -m fast -w stop >/dev/null 2>&1 || true
        rm -rf "$pg_folder"
    fi
}
start_local_postgres() {
    local bin port
    bin=$(pg_bin_dir)
    pg_folder=$(mktemp -d /tmp/pb-bench-postgres-XXXXXX)
    trap stop_local_postgres EXIT
    if [ "$(id -u)" -eq 0 ]; then chown postgres: "$pg_folder"; fi
    chmod 700 "$pg_folder"
    as_owner "$bin/initdb" -D "$pg_folder/data" -U postgres --auth=trust --encoding=UTF8 --locale=C.UTF-8 \
        >"$pg_folder/initdb.log" 2>&1 || { cat "$pg_folder/initdb.log" >&2; exit 1; }
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    as_owner "$bin/pg_ctl" -D "$pg_folder/data" -l "$pg_folder/server.log" -w -t 60 \
        -o "-c listen_addresses=127.0.0.1 -c unix_socket_directories=$pg_folder -c port=$port -c max_connections=200" \
        start >/dev/null
    postgres_url="postgresql://postgres@127.0.0.1:$port/postgres"
}

if [ -z "$only" ] || [ "$only" = engine ]; then
    echo "== bench_engine"
    timeout 300 "$build/bench/bench_engine" --benchmark_min_time=0.05
fi
if [ -z "$only" ] || [ "$only" = tables ]; then
    echo "== bench_tables"
    timeout 300 "$build/bench/bench_tables" --benchmark_min_time=0.05
fi
if [ -z "$only" ] || [ "$only" = server ]; then
    echo "== bench_server"
    if [ "$postgres_local" -eq 1 ]; then start_local_postgres; fi
    args=(--seconds "$seconds")
    if [ -n "$postgres_url" ]; then args+=(--postgres "$postgres_url"); fi
    timeout 600 "$build/bench/bench_server" "${args[@]}"
fi
if [ -z "$only" ] || [ "$only" = game ]; then
    echo "== game (autoplay: 1800 game seconds updated, 300 drawn)"
    shot=$(mktemp /tmp/pb-bench-frame-XXXXXX.png)
    printf 'update only:        '
    timeout 600 "$build/app/game" --headless --autoplay --game-seconds 1800 --seed 1 2>/dev/null \
        | tail -n 1 | grep -o 'errors=.*'
    printf 'update and drawing: '
    timeout 900 "$build/app/game" --headless --autoplay --game-seconds 300 --seed 1 --screenshot "$shot" \
        2>/dev/null | tail -n 1 | grep -o 'errors=.*'
    rm -f "$shot"
fi
