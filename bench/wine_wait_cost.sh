#!/usr/bin/env bash
# What the library's waits cost under Wine, the program and the wine server side by side: runs
# aol_wait_cost.exe from a Windows-tier build folder in a prefix of its own, under a wine server this
# script starts, and hands the program that server's /proc stat file.
# Usage: wine_wait_cost.sh BUILD   (BUILD: the folder scripts/run_windows_tier.sh built, e.g. build/win32)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 1 ] || { echo "usage: $0 BUILD" >&2; exit 2; }
build=$(cd "$1" && pwd)
program=$build/aol_wait_cost.exe
[ -f "$program" ] || { echo "no $program: build the Windows tier first" >&2; exit 2; }

# A prefix of its own, so no test's wine server is counted, and none is disturbed.
# shellcheck source=../scripts/wine_env.sh
source "$root/scripts/wine_env.sh" "$build/measure" null
wineserver -w
wineserver -f -p &
server=$!
# The server ends, and with it the helper processes Wine started in this prefix.
trap 'wineserver -k 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -r "/proc/$server/stat" ] && break; sleep 0.1; done
# Into a file: Wine's helper processes inherit the program's output and would hold a pipe open.
out=$build/measure/wait_cost.txt
wine "$program" --server-stat "Z:/proc/$server/stat" --ticks-per-second "$(getconf CLK_TCK)" \
    >"$out" 2>&1 </dev/null
cat "$out"
