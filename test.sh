#!/bin/bash
# Sets up whatever is missing, builds, bakes and runs every test. Options are passed on to ctest.
# PRESET=sanitize runs them under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}

tools/scripts/set_up.sh "$preset"
exec ctest --preset "$preset" --parallel "$(nproc)" "$@"
