#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the tests.
#   tools/postgres-test-server.sh start URL_FILE   creates a cluster in a fresh temporary folder, starts
#                                                  it on a free 127.0.0.1 port (and a socket in that
#                                                  folder), writes the connection URL to URL_FILE and
#                                                  prints it
#   tools/postgres-test-server.sh stop URL_FILE    stops that cluster and deletes its folder
# PB_PG_DURABLE=1 keeps fsync and synchronous commits on (for benchmarks).
# As root the cluster belongs to the postgres system user (initdb refuses to run as root).
set -euo pipefail

usage() {
    echo "usage: $0 start|stop URL_FILE" >&2
    exit 2
}

[ $# -eq 2 ] || usage
action=$1
url_file=$2
state_file="$url_file.folder"

pg_bin() {
    local dir
    dir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
    if [ -z "$dir" ] || [ ! -x "$dir/initdb" ]; then
        echo "postgres-test-server: no PostgreSQL server under /usr/lib/postgresql" \
            "(tools/install-deps.sh installs it)" >&2
        exit 1
    fi
    echo "$dir"
}

as_owner() {
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}

free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

start() {
    local bin folder port
    bin=$(pg_bin)
    stop_quietly
    # As root the cluster's owner must reach the folder: /tmp, whatever TMPDIR says.
    local parent=${TMPDIR:-/tmp}
    if [ "$(id -u)" -eq 0 ]; then
        parent=/tmp
    fi
    folder=$(mktemp -d "$parent/pb-postgres-XXXXXX")
    echo "$folder" >"$state_file"
    if [ "$(id -u)" -eq 0 ]; then
        chown postgres: "$folder"
    fi
    chmod 700 "$folder"
    as_owner "$bin/initdb" -D "$folder/data" -U postgres --auth=trust --encoding=UTF8 --locale=C.UTF-8 \
        >"$folder/initdb.log" 2>&1 || { cat "$folder/initdb.log" >&2; exit 1; }
    # Several test processes at once, each with a small pool; durability is not wanted here, unless
    # PB_PG_DURABLE=1 asks for a cluster that commits to disk as a production one (benchmarks).
    local options="-c listen_addresses=127.0.0.1 -c unix_socket_directories=$folder -c max_connections=400"
    if [ "${PB_PG_DURABLE:-0}" != 1 ]; then
        options="$options -c fsync=off -c synchronous_commit=off -c full_page_writes=off"
    fi
    options="$options -c deadlock_timeout=100ms"  # the deadlock test waits this long
    for attempt in 1 2 3 4 5; do
        port=$(free_port)
        if as_owner "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 \
            -o "$options -c port=$port" start >/dev/null 2>&1; then
            local url="postgresql://postgres@127.0.0.1:$port/postgres"
            echo "$url" >"$url_file"
            echo "$url"
            return 0
        fi
        echo "postgres-test-server: start on port $port failed (attempt $attempt)" >&2
    done
    cat "$folder/server.log" >&2 || true
    exit 1
}

stop_quietly() {
    [ -f "$state_file" ] || return 0
    local folder bin
    folder=$(cat "$state_file")
    bin=$(pg_bin)
    if [ -d "$folder/data" ]; then
        as_owner "$bin/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null 2>&1 || true
    fi
    case "$folder" in
        */pb-postgres-*) rm -rf "$folder" ;;
    esac
    rm -f "$state_file" "$url_file"
}

case "$action" in
    start) start ;;
    stop) stop_quietly ;;
    *) usage ;;
esac
