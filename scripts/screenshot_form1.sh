#!/usr/bin/env bash
# Photographs the native Form1 under Wine on a virtual X screen.
#   scripts/screenshot_form1.sh <windows-build-dir>
# Runs <build>/apps/aolidle/aolidle.exe (no client running, so it posts nothing) in a Wine prefix of its own
# (<build>/screenshot/wineprefix, x11 driver, unmanaged windows) on Xvfb, and writes
#   <build>/form1_screen.png   the whole 1024x768 screen
#   <build>/form1_window.png   the window and a margin, at four times the size
# Needs imagemagick (scripts/install_windows_tier.sh --screenshot).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[[ $# -eq 1 ]] || { echo "usage: $0 <windows-build-dir>" >&2; exit 2; }
build=$(cd "$1" && pwd)
program=$build/apps/aolidle/aolidle.exe
[[ -f $program ]] || { echo "screenshot_form1: $program not built" >&2; exit 1; }
title="mossydrumz idle 1.0 by Drumz"

# The prefix and the X screen get a folder of their own, so a test run in the build's own prefix (null
# driver) is not disturbed.
load_wine_env() {
    # shellcheck source=wine_env.sh
    source "$here/scripts/wine_env.sh"
}
load_wine_env
wine_env_setup "$build/screenshot" x11

program_pid=
finish() {
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n $program_pid ]] && wait "$program_pid" 2>/dev/null || true
    timeout 30 wineserver -w || true
    local xvfb_pid
    xvfb_pid=$(cat "$build/screenshot/xvfb.pid" 2>/dev/null || true)
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -f "$build/screenshot/xvfb.pid"
}
trap finish EXIT

wine "$program" >"$build/screenshot/aolidle.log" 2>&1 &
program_pid=$!

# Load takes about a second (its pause between two lines); then the window is mapped.
for _ in $(seq 200); do
    xwininfo -display "$DISPLAY" -name "$title" >/dev/null 2>&1 && break
    kill -0 "$program_pid" 2>/dev/null || { echo "screenshot_form1: aolidle.exe ended" >&2; exit 1; }
    sleep 0.1
done
xwininfo -display "$DISPLAY" -name "$title" >/dev/null 2>&1 ||
    { echo "screenshot_form1: the window did not appear in 20 s" >&2; exit 1; }
# Mapped is not yet painted: wait until the window's part of the screen holds more than a colour or two.
crop=280x110+158+140  # the client area is at 170,170 and 256x65; frame and title bar lie around it
for _ in $(seq 40); do
    wine_screenshot "$build/form1_screen.png"
    colours=$(convert "$build/form1_screen.png" -crop "$crop" +repage -format '%k' info:)
    [[ $colours -gt 4 ]] && break
    sleep 0.5
done
[[ $colours -gt 4 ]] || { echo "screenshot_form1: the window was not painted in 20 s" >&2; exit 1; }
convert "$build/form1_screen.png" -crop "$crop" +repage -filter point -resize 400% "$build/form1_window.png"
echo "$build/form1_screen.png"
echo "$build/form1_window.png"
