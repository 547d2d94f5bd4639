#!/usr/bin/env bash
# Installs whatever is missing of packages.txt. Away from Debian and its kin it only says what is needed.
set -euo pipefail
mapfile -t packages <"$(dirname "$0")/packages.txt"

if ! command -v apt-get >/dev/null; then
    echo "Fernvale needs this system's counterparts of these Debian packages: ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
