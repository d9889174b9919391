#!/usr/bin/env bash
# Runs a Windows program under Wine in a Wine prefix that no other program started this way is using: the
# emulator through which ctest runs the Windows tier's tests (cmake/i686-mingw.cmake names it).
#   wine_in_free_prefix.sh <wine> <program.exe> [arguments...]
# The prefixes are the folders under $WINE_SHARDS that hold a prepared prefix (scripts/run_windows_tier.sh
# copies them from one template, one per shard); without WINE_SHARDS, $WINEPREFIX alone. Each prefix has a
# wineserver of its own, hence its own desktop and window namespace, so tests in different prefixes run side
# by side without seeing each other's windows. A prefix is held by a lock on <prefix>/.in-use for as long
# as the program runs; when every prefix is held, this waits for the first to come free.
set -uo pipefail

[[ $# -ge 2 ]] || { echo "usage: $0 <wine> <program.exe> [arguments...]" >&2; exit 2; }
wine=$1
shift

prefixes=()
if [[ -n ${WINE_SHARDS:-} ]]; then
    shards=$(cd "$WINE_SHARDS" 2>/dev/null && pwd) || { echo "wine_in_free_prefix: no folder $WINE_SHARDS" >&2; exit 1; }
    for reg in "$shards"/*/system.reg; do
        [[ -f $reg ]] && prefixes+=("${reg%/system.reg}")
    done
    [[ ${#prefixes[@]} -gt 0 ]] || { echo "wine_in_free_prefix: no prepared prefix under $WINE_SHARDS" >&2; exit 1; }
else
    prefixes=("${WINEPREFIX:-$HOME/.wine}")
fi

# Start at a different prefix for each caller, so callers that start together mostly find theirs free.
count=${#prefixes[@]}
first=$(($$ % count))
while true; do
    for ((i = 0; i < count; ++i)); do
        prefix=${prefixes[$(((first + i) % count))]}
        exec {lock}>"$prefix/.in-use" || exit 1
        if flock -n "$lock"; then
            # The lock stays with this shell: the program and whatever it starts under Wine do not inherit it.
            WINEPREFIX=$prefix "$wine" "$@" {lock}>&-
            exit $?
        fi
        exec {lock}>&-
    done
    sleep 0.05
done
