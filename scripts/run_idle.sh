#!/usr/bin/env bash
# Builds the idle announcer and runs it in this terminal against the built-in simulated client.
# Arguments are passed to the program (try --help).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install_prerequisites.sh" >/dev/null
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DAOL_BUILD_TESTS=OFF \
    -DAOL_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build/release" --target aolidle >/dev/null
exec "$root/build/release/apps/aolidle/aolidle" "$@"
