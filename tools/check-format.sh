#!/usr/bin/env bash
# Every C++ source follows the committed .clang-format. Names each file that differs; with --fix
# rewrites them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -d .git ] || git rev-parse --git-dir >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find app engine game server tests bench fuzz tools -name '*.cpp' -o -name '*.h')
fi
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
# clang-format names each differing file in its warnings; runs on every core.
differing=$(printf '%s\0' "${files[@]}" |
  xargs -0 -P "$(nproc)" -n 25 clang-format --dry-run 2>&1 | grep -oE '^[^: ]+\.(cpp|h):' | sort -u | tr -d ':' || true)
if [ -n "$differing" ]; then
  echo "$differing" | sed 's/$/ differs from .clang-format: run tools\/check-format.sh --fix/'
  exit 1
fi
