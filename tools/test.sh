#!/usr/bin/env bash
# Installs what is missing, builds everything in the sanitizer build and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
# The browser tests' one npm package, at the version package-lock.json pins.
(cd tests/browser && npm ci --no-audit --no-fund --loglevel=error)
jobs=$(nproc)
cmake --preset debug-asan >/dev/null
cmake --build --preset debug-asan -j "$jobs"
ctest --preset debug-asan -j "$jobs"
