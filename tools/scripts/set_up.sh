#!/bin/bash
# Installs whichever of the packages in packages.txt are missing, then builds and bakes with the given CMake preset.
set -euo pipefail
cd "$(dirname "$0")/../.."
preset=${1:-release}

missing=()
for package in $(grep -v '^#' packages.txt); do
    [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
        missing+=("$package")
done

if ((${#missing[@]} > 0)); then
    echo "Installing from Debian: ${missing[*]}"
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
fi

[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" --parallel "$(nproc)" "${@:2}"
