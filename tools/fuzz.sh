#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan; preset "fuzz") and runs each
# for the given time, 60 s unless given:
#   tools/fuzz.sh [SECONDS] [TARGET...]
# Each target starts from its committed corpus (fuzz/corpus/<target>/) and keeps what it finds in
# build/fuzz/corpus/<target>/, so the committed seeds stay small; crash inputs land in
# build/fuzz/findings/. Copy a finding into fuzz/corpus/<target>/ once it is fixed: the normal
# build replays that folder as a test. To refresh the committed seeds from a long run, keep a small
# set that covers the same edges:
#   build/fuzz/fuzz/TARGET -set_cover_merge=1 NEW_EMPTY_DIR build/fuzz/corpus/TARGET fuzz/corpus/TARGET
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then targets=(fuzz_server_request fuzz_game_reply); fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${PB_FUZZ_JOBS:-6}"

mkdir -p build/fuzz/findings
status=0
for target in "${targets[@]}"; do
    work="build/fuzz/corpus/$target"
    mkdir -p "$work" "fuzz/corpus/$target"
    echo "== $target for ${seconds} s"
    # Leak checks after single inputs are off: the fuzz worlds keep state between inputs, which makes
    # libFuzzer scan the heap after most of them (60 times slower). The replay test (ctest) runs
    # the corpus with the leak checker on at exit.
    if ! "build/fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=4096 \
        -detect_leaks=0 \
        -print_final_stats=1 -artifact_prefix="build/fuzz/findings/$target-" \
        "$work" "fuzz/corpus/$target"; then
        echo "$target: a finding; see build/fuzz/findings/" >&2
        status=1
    fi
done
exit $status
