#!/bin/bash
# Sets up whatever is missing, builds, bakes and starts the game. Options are passed on to it: try --help.
set -euo pipefail
root=$(dirname "$0")

"$root/tools/scripts/set_up.sh" release --target quorvel bake
exec "$root/build/release/bin/quorvel" "$@"
