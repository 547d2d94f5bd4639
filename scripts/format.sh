#!/usr/bin/env bash
# Formats every C++ file, or with --check only fails on those that need it.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
find src content tools tests -name '*.h' -o -name '*.cpp' | xargs -P "$(nproc)" -n 32 clang-format-16 "${mode[@]}"
