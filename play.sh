#!/usr/bin/env bash
# Builds Fernvale if need be and starts it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/build.sh" release fernvale
exec "$root/build/release/fernvale" "$@"
