#!/usr/bin/env bash
# Runs the two Windows programs side by side under Wine, to watch them by hand: fakeclient.exe, the simulated
# client on its own (its chat room "Town Square", where Ann and Bob chat now and then), and aolidle.exe, the
# idle announcer, which finds that client and posts its loading lines into the room. Nothing is pressed.
#   scripts/try_windows_programs.sh [seconds]     (default 60; Ctrl-C ends it sooner)
# Prints the room's transcript as it comes (fakeclient.exe's console), then saves a screenshot of the
# virtual screen to build/win32/try/screen.png and stops both programs by their process ids.
# The programs are those the test command builds (build/win32, or $WINDOWS_BUILD); missing, they are built.
# Wine runs in a prefix of its own (build/win32/try/wineprefix) on a virtual X screen (Xvfb).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
[[ $# -le 1 && $seconds =~ ^[0-9]+$ ]] || { echo "usage: $0 [seconds]" >&2; exit 2; }
build=${WINDOWS_BUILD:-$here/build/win32}
client=$build/fakeclient.exe
idle=$build/apps/aolidle/aolidle.exe

have() { command -v "$1" >/dev/null 2>&1; }
if ! have i686-w64-mingw32-g++-posix || ! have wine || ! have Xvfb || ! have xwininfo ||
    { ! have import && ! have xwd; }; then
    echo "try: installing the Windows tier's tools and the screenshot tools (scripts/install_windows_tier.sh)"
    bash "$here/scripts/install_windows_tier.sh" --screenshot
fi
if [[ ! -f $client || ! -f $idle ]]; then
    # The build's own progress lines ([12/80] ...), so a first build of half a minute is seen to move.
    echo "try: building fakeclient.exe and aolidle.exe in $build (the first time about half a minute)"
    echo "try: configuring"
    cmake -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/i686-mingw.cmake" \
        -DCMAKE_BUILD_TYPE=Release >"$build.configure.log" 2>&1 ||
        { cat "$build.configure.log" >&2; echo "try: configuring failed" >&2; exit 1; }
    rm -f "$build.configure.log"
    echo "try: building"
    cmake --build "$build" -j "$(nproc)" --target fakeclient aolidle ||
        { echo "try: the build failed" >&2; exit 1; }
fi

load_wine_env() {
    # shellcheck source=wine_env.sh
    source "$here/scripts/wine_env.sh"
}
load_wine_env
try=$build/try
mkdir -p "$try"
# A copy of the test command's prepared prefix when there is one (well under a second), else a new one.
if [[ ! -f $try/wineprefix/system.reg && -f $build/wineprefix/system.reg ]]; then
    WINEPREFIX=$build/wineprefix wineserver -w
    wine_prefix_copy "$build/wineprefix" "$try/wineprefix"
    rm -f "$try/wineprefix"/.tier-*
fi
echo "try: preparing Wine and a virtual X screen"
wine_env_setup "$try" x11

client_pid=
idle_pid=
tail_pid=
finish() {
    local pid
    for pid in $idle_pid $client_pid $tail_pid; do kill "$pid" 2>/dev/null || true; done
    for pid in $idle_pid $client_pid $tail_pid; do wait "$pid" 2>/dev/null || true; done
    timeout 30 wineserver -w || wineserver -k || true
    if [[ -f $try/xvfb.pid ]]; then kill "$(cat "$try/xvfb.pid")" 2>/dev/null || true; rm -f "$try/xvfb.pid"; fi
}
trap finish EXIT
stop_early() { echo; echo "try: stopping"; }
trap 'stop_early; seconds=0' INT

# The room's lines, as fakeclient.exe prints them, shown as they come.
: >"$try/fakeclient.log"
wine "$client" >"$try/fakeclient.log" 2>&1 &
client_pid=$!
tail -n +1 -f "$try/fakeclient.log" &
tail_pid=$!
for _ in $(seq 200); do
    xwininfo -display "$DISPLAY" -name "America Online" >/dev/null 2>&1 && break
    kill -0 "$client_pid" 2>/dev/null || { echo "try: fakeclient.exe ended" >&2; exit 1; }
    sleep 0.1
done
xwininfo -display "$DISPLAY" -name "America Online" >/dev/null 2>&1 ||
    { echo "try: fakeclient.exe's window did not appear in 20 s" >&2; exit 1; }

wine "$idle" >"$try/aolidle.log" 2>&1 &
idle_pid=$!
echo "try: fakeclient.exe (process $client_pid) and aolidle.exe (process $idle_pid) are running;" \
    "watching for $seconds s"

for ((left = seconds * 10; left > 0 && seconds > 0; --left)); do
    kill -0 "$client_pid" 2>/dev/null || { echo "try: fakeclient.exe ended" >&2; break; }
    kill -0 "$idle_pid" 2>/dev/null || { echo "try: aolidle.exe ended (see $try/aolidle.log)" >&2; break; }
    sleep 0.1
done
trap - INT

wine_screenshot "$try/screen.png" && echo "try: screenshot saved: $try/screen.png"
kill "$idle_pid" 2>/dev/null || true
kill "$client_pid" 2>/dev/null || true
echo "try: stopped aolidle.exe (process $idle_pid) and fakeclient.exe (process $client_pid)"
