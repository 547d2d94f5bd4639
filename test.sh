#!/usr/bin/env bash
# Builds everything and runs the tests. With --long, also those that take many minutes.
set -euo pipefail
cd "$(dirname "$0")"
filter=(--label-exclude long)
[[ ${1:-} == --long ]] && filter=()

scripts/build.sh release
ctest --preset release --parallel "$(nproc)" "${filter[@]}"
