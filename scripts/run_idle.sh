#!/usr/bin/env bash
# Builds the idle announcer and runs it in this terminal against the built-in simulated client.
# Arguments are passed to the program (try --help). The first start says what it does and shows the
# build's progress; later starts are quiet unless something fails. Those words go to standard error, so
# the program's own output stays clean for a script that reads it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The release preset of CMakePresets.json builds there.
build="$root/build/release"
program="$build/apps/aolidle/aolidle"
log=$(mktemp)
trap 'rm -f "$log"' EXIT

say() { echo "run_idle: $*" >&2; }
# Runs a step quietly; if it fails, shows what it said.
quietly() { "$@" >"$log" 2>&1 || { cat "$log" >&2; say "failed: $*"; exit 1; }; }

if [ ! -x "$program" ]; then
    say "first start: checking the program's prerequisites (cmake, ninja, g++, ncurses), installing any that are missing ..."
    bash "$root/scripts/install_prerequisites.sh" program >&2
    say "configuring the build in build/release (first run only) ..."
    quietly cmake -S "$root" --preset release
    say "building the program (first run only, a minute or so) ..."
    cmake --build "$build" --target aolidle >&2 || { say "the build failed"; exit 1; }
    say "built; starting it"
else
    quietly bash "$root/scripts/install_prerequisites.sh" program
    quietly cmake -S "$root" --preset release
    quietly cmake --build "$build" --target aolidle
fi
rm -f "$log"
trap - EXIT
exec "$program" "$@"
