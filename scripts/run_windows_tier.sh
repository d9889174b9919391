#!/usr/bin/env bash
# Builds the 32-bit Windows tier with mingw-w64 and runs its ctest suite under Wine
# (null graphics driver, no X server).
#   scripts/run_windows_tier.sh <build-dir> [source-dir]
# source-dir defaults to $WINDOWS_TIER_SOURCE, else the Wine smoke probe; the repo root builds the
# whole Windows tier (the probe included).
# Prints "WINDOWS TIER SKIPPED: <reason>" and exits 0 when the cross compiler or
# wine cannot be had; exits non-zero when the build or a test fails.
# WINDOWS_TIER_NO_INSTALL=1 never installs; WINE / MINGW_CXX name other tools; WINDOWS_TIER_SHARDS sets how
# many tests run side by side, each in a Wine prefix of its own (default: one per processor);
# WINDOWS_TIER_BUILD_ONLY=1 stops once the tier is built.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[[ $# -ge 1 ]] || { echo "usage: $0 <build-dir> [source-dir]" >&2; exit 2; }
build=$(mkdir -p "$1" && cd "$1" && pwd)
src=${2:-${WINDOWS_TIER_SOURCE:-$here/tests/win32/probe}}
WINE=${WINE:-wine}
MINGW_CXX=${MINGW_CXX:-i686-w64-mingw32-g++-posix}
MINGW_CC=${MINGW_CXX%g++-posix}gcc-posix

skip() {
    echo "WINDOWS TIER SKIPPED: $*"
    exit 0
}
have_tools() { command -v "$MINGW_CXX" >/dev/null 2>&1 && command -v "$WINE" >/dev/null 2>&1; }

if ! have_tools && [[ ${WINDOWS_TIER_NO_INSTALL:-0} != 1 ]]; then
    "$here/scripts/install_windows_tier.sh" || echo "windows tier: install failed" >&2
fi
command -v "$MINGW_CXX" >/dev/null 2>&1 || skip "cross compiler $MINGW_CXX not found"
command -v "$WINE" >/dev/null 2>&1 || skip "$WINE not found"
[[ -f /usr/src/googletest/CMakeLists.txt ]] || skip "GoogleTest source /usr/src/googletest not found"

# Wine first: a machine whose wine cannot run a 32-bit program skips before building.
"$MINGW_CC" -O2 -static -o "$build/wine_keepalive.exe" "$here/tests/win32/support/wine_keepalive.c"
# Sourced from a function: a plain `source` would hand the script this script's own arguments.
load_wine_env() {
    # shellcheck source=wine_env.sh
    source "$here/scripts/wine_env.sh"
}
load_wine_env
wine_env_setup "$build" null || skip "could not create a wine prefix in $build/wineprefix"
"$WINE" "$build/wine_keepalive.exe" --check >"$build/wine_check.log" 2>&1 ||
    skip "wine cannot run a 32-bit program (see $build/wine_check.log)"

# A build folder configured from another source folder (the probe, before) or by another generator (Make,
# before the tier built with Ninja) starts its configuration afresh.
if [[ -f "$build/CMakeCache.txt" ]] &&
    { ! grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$(cd "$src" && pwd)" "$build/CMakeCache.txt" ||
        ! grep -qx "CMAKE_GENERATOR:INTERNAL=Ninja" "$build/CMakeCache.txt"; }; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
# The repo root is the win32 preset of CMakePresets.json (its toolchain, warnings as errors) in this folder;
# the probe, a project of its own, is given the same by hand.
if [[ $src -ef $here ]]; then
    setup=(--preset win32)
else
    setup=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/cmake/i686-mingw.cmake" -DAOL_WERROR=ON)
fi
cmake -S "$src" -B "$build" "${setup[@]}" -DCMAKE_BUILD_TYPE="${WINDOWS_TIER_BUILD_TYPE:-Release}" \
    -DWINE_EXECUTABLE="$(command -v "$WINE")"
cmake --build "$build" -j "$(nproc)"
# The test command builds the tier beside the Linux builds and runs its tests afterwards, on a quieter
# machine: the tests wait on Wine in real time.
if [[ ${WINDOWS_TIER_BUILD_ONLY:-0} == 1 ]]; then
    echo "windows tier: built; its tests are not run (WINDOWS_TIER_BUILD_ONLY=1)"
    exit 0
fi

# The tests run in shards side by side, each shard in a Wine prefix of its own copied from the one prepared
# above (the template), so each has its own wineserver, desktop and window namespace: the client double is
# found by its frame's class, so two clients on one desktop would meet. ctest starts every test through
# wine_in_free_prefix.sh (the build's emulator), which gives it a prefix no running test holds.
shards=${WINDOWS_TIER_SHARDS:-$(nproc)}
[[ $shards =~ ^[1-9][0-9]*$ ]] || { echo "windows tier: WINDOWS_TIER_SHARDS must be a positive number" >&2; exit 2; }
template=$WINEPREFIX
WINEPREFIX=$template wineserver -w
export WINE_SHARDS=$build/wineshards
# Shards of an earlier run beyond this run's number go, their wineservers first; the others are copied anew.
for old in "$WINE_SHARDS"/*/; do
    [[ -d $old ]] || continue
    n=$(basename "$old")
    [[ $n =~ ^[0-9]+$ && $n -le $shards ]] && continue
    WINEPREFIX=${old%/} wineserver -k 2>/dev/null || true
    rm -rf "$old"
done
for ((n = 1; n <= shards; ++n)); do
    wine_prefix_copy "$template" "$WINE_SHARDS/$n" || { echo "windows tier: could not copy the prefix" >&2; exit 1; }
done

# In each shard one windowed process is kept alive, which keeps Wine's desktop up between test processes.
# Wait until each is up: Wine's helper processes started by a test would inherit ctest's output pipe and
# keep ctest waiting for its end.
keepalives=()
stop_wine() {
    local pid n
    for pid in "${keepalives[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${keepalives[@]}"; do wait "$pid" 2>/dev/null || true; done
    for ((n = 1; n <= shards; ++n)); do
        (WINEPREFIX=$WINE_SHARDS/$n; export WINEPREFIX; timeout 30 wineserver -w || wineserver -k || true) &
    done
    wait
}
trap stop_wine EXIT
for ((n = 1; n <= shards; ++n)); do
    WINEPREFIX=$WINE_SHARDS/$n "$WINE" "$build/wine_keepalive.exe" >"$WINE_SHARDS/$n/keepalive.log" 2>&1 &
    keepalives+=($!)
done
for ((n = 1; n <= shards; ++n)); do
    log=$WINE_SHARDS/$n/keepalive.log
    for _ in $(seq 600); do
        grep -q ready "$log" && break
        kill -0 "${keepalives[n - 1]}" 2>/dev/null ||
            { echo "windows tier: wine_keepalive.exe died in shard $n" >&2; cat "$log" >&2; exit 1; }
        sleep 0.1
    done
    grep -q ready "$log" || { echo "windows tier: Wine desktop of shard $n not up in 60 s" >&2; exit 1; }
done
echo "windows tier: $shards shards, each a Wine prefix of its own under $WINE_SHARDS"
timeout "${WINDOWS_TIER_CTEST_TIMEOUT:-3000}" \
    ctest --test-dir "$build" -j "$shards" --timeout 300 --output-on-failure
