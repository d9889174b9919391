#!/usr/bin/env bash
# What the idle terminal program costs the processor: runs it in a tmux pseudo-terminal for a given time
# and prints its share of one core and what one wake-up costs, from the time the scheduler counted it on a
# processor (/proc/PID/schedstat, in nanoseconds; clock ticks of 10 ms are too coarse for a program that is
# nearly always asleep), and how often it woke (its voluntary context switches in /proc/PID/status).
# Usage: terminal_cpu.sh [--idle-on] [--plain | --other] [--seconds N] PROGRAM [PROGRAM ARGUMENTS...]
#   --idle-on    types a reason and presses Start first, so the 50-second timer and the countdown run
#   --plain      the plain line view (the program is given --plain) instead of the window
#   --other      any other program, measured the same way as a yardstick (e.g. watch -n 1 true): nothing
#                is typed and its screen is not looked at
#   --seconds N  how long to measure (60 by default), after the window has settled
set -euo pipefail

idle_on=0
plain=0
other=0
seconds=60
while [ $# -gt 0 ]; do
    case $1 in
        --idle-on) idle_on=1; shift ;;
        --plain) plain=1; shift ;;
        --other) other=1; shift ;;
        --seconds) seconds=$2; shift 2 ;;
        *) break ;;
    esac
done
[ $# -ge 1 ] || { echo "usage: $0 [--idle-on] [--plain | --other] [--seconds N] PROGRAM [ARGS...]" >&2; exit 2; }
program=$1
shift
[ $plain = 1 ] && set -- --plain "$@"
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed" >&2; exit 2; }

socket="aolidle-cpu-$$"
work=$(mktemp -d)
tm() { tmux -L "$socket" -f /dev/null "$@"; }
trap 'tm kill-server >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

screen() { tm capture-pane -p -t cpu; }
wait_for() {  # a fixed text on the screen, at most 10 s
    for _ in $(seq 200); do
        screen | grep -qF -- "$1" && return 0
        sleep 0.05
    done
    echo "\"$1\" did not appear; the screen:" >&2
    screen >&2
    exit 1
}

command="sh -c 'echo \$\$ > $work/pid; exec env LANG=C.UTF-8 \"\$0\" \"\$@\"' $(printf '%q ' "$program" "$@")"
tm start-server \; set-option -g default-terminal screen-256color \; \
    new-session -d -s cpu -x 120 -y 40 "$command; sleep 600"
if [ $other = 1 ]; then
    sleep 1
else
    wait_for "mossydrumz idle 1.0 by Drumz"
fi
if [ $other = 1 ]; then
    :
elif [ $plain = 1 ]; then
    wait_for "[window] idle off"
    if [ $idle_on = 1 ]; then
        tm send-keys -t cpu -l "reason measuring"
        tm send-keys -t cpu Enter
        tm send-keys -t cpu -l "start"
        tm send-keys -t cpu Enter
        tm send-keys -t cpu -l "state"
        tm send-keys -t cpu Enter
        wait_for "[window] idle on"
    fi
else
    wait_for " idle: off"
    if [ $idle_on = 1 ]; then
        tm send-keys -t cpu -l "measuring"
        tm send-keys -t cpu Tab Enter
        wait_for " idle: on"
    fi
fi
sleep 2  # Load's and Start's announcements and pauses are over
pid=$(cat "$work/pid")

ticks() {  # time on a processor, in nanoseconds
    awk '{ print $1 }' "/proc/$pid/schedstat"
}
wakes() {  # voluntary context switches: how often it went to sleep and was woken
    awk '/^voluntary_ctxt_switches:/ { print $2 }' "/proc/$pid/status"
}
before=$(ticks)
woke_before=$(wakes)
start=$(date +%s.%N)
sleep "$seconds"
after=$(ticks)
woke_after=$(wakes)
end=$(date +%s.%N)
kill -0 "$pid" 2>/dev/null || { echo "the program has ended while it was measured" >&2; exit 1; }
[ $plain = 1 ] || [ $other = 1 ] || screen | grep -qF "mossydrumz idle 1.0 by Drumz" ||
    { echo "the program is no longer showing its window" >&2; exit 1; }
if [ $other = 1 ]; then
    what="$program"
elif [ $plain = 1 ]; then
    what="terminal program, plain view, idle mode $([ $idle_on = 1 ] && echo on || echo off)"
else
    what="terminal program, window view, idle mode $([ $idle_on = 1 ] && echo on || echo off)"
fi
awk -v t=$((after - before)) -v w=$((woke_after - woke_before)) -v a="$start" -v b="$end" -v what="$what" 'BEGIN {
    wall = b - a
    # Worked out apart: inside printf`s arguments awk reads a bare ">" as a redirection to a file.
    each = 0
    if (w > 0) each = t / 1e6 / w
    printf "%s: %.1f ms of processor in %.1f s = %.4f %% of a core, %d wake-ups = %.2f a second, %.3f ms a wake-up\n",
        what, t / 1e6, wall, 100 * t / 1e9 / wall, w, w / wall, each
}'
