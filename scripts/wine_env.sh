#!/usr/bin/env bash
# Makes a 32-bit Wine prefix under a build folder and sets it up for tests.
#   source scripts/wine_env.sh <build-dir> [null|x11]   # exports the environment
#   scripts/wine_env.sh <build-dir> [null|x11]          # only prepares the prefix
# null (default): Wine's null graphics driver, no X server needed.
# x11: starts Xvfb (pid in <build-dir>/xvfb.pid), unmanaged windows, and defines
#   wine_screenshot out.png   (needs imagemagick: install_windows_tier.sh --screenshot)
# WINE_FRESH=1 recreates the prefix. wine_env_stop ends the wineserver and Xvfb.
# wine_prefix_copy <prepared prefix> <new prefix> makes a prefix of its own from a prepared one in well under
# a second (scripts/run_windows_tier.sh gives each test shard one).

wine_env_setup() {
    local build mode stamp
    build=$(mkdir -p "$1" && cd "$1" && pwd)
    mode=${2:-null}
    [[ $mode == null || $mode == x11 ]] || { echo "wine_env: mode must be null or x11" >&2; return 2; }
    export WINEPREFIX=$build/wineprefix WINEARCH=win32 WINEDEBUG=-all
    # Wine names Unix files in the locale's character set: a UTF-8 one, so every Windows file name can be
    # written (without a locale, names past 0x7F cannot), and the same code pages on every machine.
    export LC_ALL=C.UTF-8
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    stamp=$WINEPREFIX/.tier-$mode
    if [[ $mode == x11 ]]; then
        wine_env_start_xvfb "$build" || return 1
    else
        unset DISPLAY
    fi
    [[ ${WINE_FRESH:-0} == 1 ]] && rm -rf "$WINEPREFIX"
    [[ -f $stamp ]] && return 0
    if [[ ! -f $WINEPREFIX/system.reg ]]; then
        wineboot -i >/dev/null 2>&1 || { echo "wine_env: wineboot failed" >&2; return 1; }
    fi
    local drv=null
    [[ $mode == x11 ]] && drv=x11
    { wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d "$drv" /f &&
      wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f; } >/dev/null 2>&1 ||
        { echo "wine_env: wine reg add failed" >&2; return 1; }
    wineserver -w
    rm -f "$WINEPREFIX"/.tier-*
    touch "$stamp"
}

# A copy of a prepared prefix, its own wineserver and desktop once started. Wine's binaries (DLLs, programs,
# code page tables: nearly all of the 590 MB) are hard links to the template's, which Wine only reads; the
# registry and every other file are real copies, since Wine rewrites those. The template's wineserver must be
# down, so its registry is on disk.
wine_prefix_copy() {
    local from to
    from=$(cd "$1" && pwd) || return 1
    to=$2
    [[ -f $from/system.reg ]] || { echo "wine_env: $from is not a prepared prefix" >&2; return 1; }
    [[ -d $to ]] && { WINEPREFIX=$to wineserver -k 2>/dev/null || true; rm -rf "$to"; }
    mkdir -p "$(dirname "$to")"
    cp -al "$from" "$to" || return 1
    (cd "$from" && find . -type f ! \( -name '*.dll' -o -name '*.exe' -o -name '*.nls' -o -name '*.sys' \
        -o -name '*.drv' -o -name '*.vxd' -o -name '*.ocx' -o -name '*.cpl' -o -name '*.acm' -o -name '*.tlb' \) \
        ! -name .in-use -print0 | xargs -0 cp -p --parents --remove-destination -t "$to") || return 1
}

wine_env_start_xvfb() {
    local build=$1 pidfile=$1/xvfb.pid n
    if [[ -f $pidfile ]] && kill -0 "$(cat "$pidfile")" 2>/dev/null; then
        export DISPLAY; DISPLAY=$(cat "$build/xvfb.display"); return 0
    fi
    command -v Xvfb >/dev/null || { echo "wine_env: Xvfb not installed" >&2; return 1; }
    for n in $(seq 90 130); do [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || break; done
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$build/xvfb.log" 2>&1 &
    echo $! >"$pidfile"
    echo ":$n" >"$build/xvfb.display"
    export DISPLAY=:$n
    for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$n ]] && return 0; sleep 0.1; done
    echo "wine_env: Xvfb did not start (see $build/xvfb.log)" >&2; return 1
}

wine_screenshot() {
    if command -v import >/dev/null; then import -display "$DISPLAY" -window root "$1"
    else xwd -display "$DISPLAY" -root -silent | convert xwd:- "$1"; fi
}

wine_env_stop() {
    wineserver -k 2>/dev/null || true
    local pidfile=${WINEPREFIX%/wineprefix}/xvfb.pid
    if [[ -f $pidfile ]]; then kill "$(cat "$pidfile")" 2>/dev/null || true; rm -f "$pidfile"; fi
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    set -euo pipefail
    [[ $# -ge 1 ]] || { echo "usage: $0 <build-dir> [null|x11]" >&2; exit 2; }
    wine_env_setup "$@"
    echo "WINEPREFIX=$WINEPREFIX WINEARCH=$WINEARCH WINEDEBUG=$WINEDEBUG${DISPLAY:+ DISPLAY=$DISPLAY}"
else
    if [[ $# -ge 1 ]]; then wine_env_setup "$@"; fi
fi
