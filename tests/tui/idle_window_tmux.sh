#!/usr/bin/env bash
# The idle window in a real pseudo-terminal: tmux runs the program, send-keys types and presses as a person
# would, capture-pane reads the screen back. Every wait polls the screen until a text appears, with a
# deadline of a few seconds. Each case has its own tmux server, so the suite runs them side by side.
# Usage: idle_window_tmux.sh PROGRAM [CASE]...
#   CASE: run typeahead close no_room unknown_term clock_midnight clock_fallback (all by default, in order)
set -uo pipefail
program=$1
shift
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(run typeahead close no_room unknown_term clock_midnight clock_fallback)

if ! command -v tmux >/dev/null 2>&1; then
    echo "SKIP: tmux is not installed (.ci/run installs it)"
    exit 77
fi

socket="aolidle-test-$$-$RANDOM"
session=""
work=$(mktemp -d)
tm() { tmux -L "$socket" -f /dev/null "$@"; }
# A program that froze ignores the hang-up that ending tmux sends: the ones this script started end for sure.
plain=""
stop_all() {
    tm kill-server >/dev/null 2>&1 || true
    local pid
    for pid in $plain $(cat "$work"/*.pid 2>/dev/null); do
        # Only while it is still this program: a process id is given again once its process has ended.
        [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$(readlink -f "$program")" ] && kill -KILL "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap stop_all EXIT

screen() { tm capture-pane -p -S - -t "$session"; }
fail() {
    echo "FAIL ($session): $*"
    echo "--- the screen ---"
    screen 2>/dev/null
    exit 1
}
now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }
# Each step is written as it starts, with the seconds since the start: a time-out shows where it stood.
step() { echo "step: $1 (${SECONDS}s)"; }
at_least() { awk -v x="$1" -v min="$2" 'BEGIN { exit !(x >= min) }'; }

# Waits until the screen shows a fixed text; at most $2 seconds (5 by default).
wait_for() {
    local text=$1 limit=${2:-5} start
    start=$(now)
    while at_least "$(elapsed "$start" "$(now)")" 0 && ! at_least "$(elapsed "$start" "$(now)")" "$limit"; do
        screen | grep -qF -- "$text" && return 0
        sleep 0.05
    done
    fail "\"$text\" did not appear within ${limit}s"
}

# Waits until the program has ended, successfully; the shell that ran it stays, so the terminal can be
# looked at as the program left it.
wait_for_end() {
    wait_for "[exited "
    screen | grep -qF "[exited 0]" || fail "the program did not end with status 0"
}

# The program's process, as the pane's shell wrote it down before it became the program.
program_pid() { cat "$work/$session.pid"; }

# The program's screen must be gone and the terminal as it was: main screen, cursor shown.
expect_terminal_restored() {
    [ "$(tm display -p -t "$session" '#{alternate_on}')" = 0 ] || fail "the terminal was left on the alternate screen"
    [ "$(tm display -p -t "$session" '#{cursor_flag}')" = 1 ] || fail "the cursor was left hidden"
    screen | grep -qF "mossydrumz idle 1.0 by Drumz" && fail "the window was left on the screen"
    screen | grep -qF "mossydrumz idle has ended." || fail "no word that the program ended"
}

# The room's transcript as shown: the rows under the room's title, without the member list, the
# members' chatter left out.
transcript() {
    screen | awk '/^ Town Square/ { on = 1; next } on && /^│─/ { exit } on' |
        sed -E 's/^│//; s/ *│[^│]*│$//; s/ +$//' | grep -vE '^(Ann|Bob): |^$'
}

program_env=""  # more of the program's environment, as NAME=VALUE words
start() {  # session name, then the program's arguments; $program_env, if set, goes into its environment
    session=$1
    shift
    local command
    command="sh -c 'echo \$\$ > $work/$session.pid; exec env LANG=C.UTF-8 ${program_env:-} \"\$0\" \"\$@\"' $(printf '%q ' "$program" "$@")"
    command="$command; echo \"[exited \$?]\"; sleep 60"
    # A server still exiting after the last session's end can refuse the new one ("server exited
    # unexpectedly"): ask again a few times before calling it a failure.
    local attempt
    for attempt in 1 2 3 4 5; do
        tm start-server \; set-option -g default-terminal screen-256color \; \
            new-session -d -s "$session" -x 120 -y 40 "$command" && return 0
        tm has-session -t "$session" 2>/dev/null && return 0
        sleep 0.3
    done
    fail "tmux could not start the program"
}

case_run() {
# ---- start, Load and Get-it, a reason, Start, Stop, Exit ----
step "start, Load and Get-it, a reason, Start, Stop, Exit"
start run
started=$(now)
wait_for "│Idler: ‹› Get it at: www.mossydrumz.net ‹›"
at_least "$(elapsed "$started" "$(now)")" 0.5 || fail "Get-it came without Load's pause"
wait_for " mossydrumz idle 1.0 by Drumz"
wait_for " idle: off   next count 0"

tm send-keys -t "$session" -l "gone to lunch"
wait_for "│  gone to lunch"
tm send-keys -t "$session" Tab
wait_for "[Start]"
pressed=$(now)
tm send-keys -t "$session" Enter
wait_for "│       gone to lunch‹› 0 ‹›"
at_least "$(elapsed "$pressed" "$(now)")" 0.5 || fail "the reason line came without Start's pause"
wait_for " idle: on   next announcement in"
# From the start to idle on, with the typing and both pauses: more than a start and a press of Start take.
to_idle=$(elapsed "$started" "$(now)")
wait_for "next count 1"

tm send-keys -t "$session" Tab Enter
wait_for "‹› no longer idle ‹›"
wait_for " idle: off   next count 0"

expected='OnlineHost: *** You are in "Town Square". ***
Idler: ‹› mossydrumz idle¹·º ‹› Load ‹›
Idler: ‹› Get it at: www.mossydrumz.net ‹›
Idler: ‹› mossydrumz idle¹·º ‹›
Idler: ‹› Reason for idle
       gone to lunch‹› 0 ‹›
Idler: ‹› mossydrumz idle¹·º ‹› no longer idle ‹›'
shown=$(transcript)
[ "$shown" = "$expected" ] || fail "the room's lines differ:
$shown"

# Stop has the focus: Read, then Exit.
tm send-keys -t "$session" Tab Tab
wait_for "[Exit]"
tm send-keys -t "$session" Enter
wait_for_end
expect_terminal_restored
last_two=$(screen | grep -E '^  Idler: ' | tail -n 2)
[ "$last_two" = "  Idler: ‹› mossydrumz idle¹·º ‹› Unload ‹›
  Idler: ‹› Get it at: www.mossydrumz.net ‹›" ] || fail "Exit did not end with Unload and Get-it: $last_two"
tm kill-session -t "$session"

}

case_typeahead() {
# ---- typed ahead, before the window is shown (while the program starts and Load runs): it goes to the
# window once it is there ----
step "typed ahead, before the window is shown (while the program starts and Load runs)"
start typeahead
tm send-keys -t "$session" -l "typed ahead"
wait_for "│  typed ahead"
wait_for "│Idler: ‹› Get it at: www.mossydrumz.net ‹›"
tm send-keys -t "$session" C-c
wait_for_end
tm kill-session -t "$session"

}

case_close() {
# ---- a close request: Ctrl-C, SIGTERM, SIGHUP ----
step "a close request"
for how in ctrl-c TERM HUP; do
    start "close-$how" --get-it-at example.org/idle
    wait_for "│Idler: ‹› Get it at: example.org/idle ‹›"
    wait_for " mossydrumz idle 1.0 by Drumz"
    if [ "$how" = ctrl-c ]; then
        tm send-keys -t "$session" C-c
    else
        kill "-$how" "$(program_pid)"
    fi
    wait_for_end
    expect_terminal_restored
    closing=$(screen | grep -E '^  Idler: ' | tail -n 4)
    [ "$closing" = "  Idler: ‹› mossydrumz idle¹·º ‹› Load ‹›
  Idler: ‹› Get it at: example.org/idle ‹›
  Idler: ‹› mossydrumz idle¹·º ‹› Unload ‹›
  Idler: ‹› Get it at: example.org/idle ‹›" ] || fail "$how: the room did not get exactly the close-request lines: $closing"
    tm kill-session -t "$session"
done

}

case_no_room() {
# ---- no room open: nothing reaches anyone, the counter still advances ----
step "no room open"
start no-room --no-room
wait_for "No chat room is open"
wait_for " mossydrumz idle 1.0 by Drumz"
tm send-keys -t "$session" Tab Enter
wait_for "next count 1"
# Made smaller than the window, the terminal says what it needs; made larger again, the window is back.
tm resize-window -t "$session" -x 50 -y 9
wait_for "terminal too small: needs 66×11"
screen | grep -qF "mossydrumz idle 1.0" && fail "the window was drawn in a terminal too small for it"
tm resize-window -t "$session" -x 120 -y 40
wait_for " mossydrumz idle 1.0 by Drumz"
tm send-keys -t "$session" C-c
wait_for_end
expect_terminal_restored
screen | grep -qF "No chat room was open" || fail "no word that no room was open"

}

case_unknown_term() {
# ---- a TERM the terminal database does not know: the plain line view, and a word on why ----
step "a TERM the terminal database does not know"
program_env="TERM=aolidle-no-such-terminal"
start unknown-term
# Typed ahead: the command waits for the window.
tm send-keys -t "$session" -l "reason ahead"
tm send-keys -t "$session" Enter
wait_for "aolidle: TERM=aolidle-no-such-terminal is not in the terminal database; showing the plain line view instead"
wait_for "[room] Idler: ‹› Get it at: www.mossydrumz.net ‹›"
tm send-keys -t "$session" -l "state"
tm send-keys -t "$session" Enter
wait_for '[window] idle off, counter 0, reason "ahead"'
tm send-keys -t "$session" -l "exit"
tm send-keys -t "$session" Enter
wait_for "[window] the program has ended"
wait_for_end
program_env=""

}

# The clock steps of the cases below, in the order given (midnight, fallback).
clock_steps() {
# ---- the time of day stepping seconds from now, at local midnight and as daylight saving falls back an
# hour: keys are still shown after it, the countdown runs on, the line view answers, and a close request
# ends both. Each zone is made for the moment: midnight, or the end of summer time, a few seconds away:
# long enough for the program to start and go on idle first (checked below), so a second more than the run
# above took to go on idle, 3 s at least. ----
step "the time of day stepping at local midnight and as daylight saving falls back"
if [ -z "${to_idle:-}" ]; then
    # Not run after the first case: the time from a start to idle on measured here, as the runs below go.
    step "the time from a start to idle on"
    start measure
    started=$(now)
    wait_for " mossydrumz idle 1.0 by Drumz"
    tm send-keys -t "$session" Tab Enter
    wait_for " idle: on   next announcement in"
    to_idle=$(elapsed "$started" "$(now)")
    tm kill-session -t "$session"
fi
step_in=$(awk -v s="$to_idle" 'BEGIN { n = int(s + 1.999); print (n < 3 ? 3 : n) }')
# A zone whose local midnight is $step_in seconds away.
midnight_zone() {
    local utc offset
    utc=$(( $(date -u +%s) % 86400 ))
    offset=$(( (utc - (86400 - step_in) + 86400) % 86400 ))  # local = UTC - offset
    printf 'MID+%02d:%02d:%02d' $((offset / 3600)) $((offset / 60 % 60)) $((offset % 60))
}
# A zone on summer time, an hour ahead of UTC, from the year's first day until $step_in seconds from now,
# in its own time; the days counted without 29 February, as the rule's Jn does.
fallback_zone() {
    local day end_time
    read -r day end_time < <(date -u -d "@$(( $(date +%s) + step_in + 3600 ))" '+%j %H:%M:%S')
    day=$((10#$day))
    if [ "$(date -u +%m%d)" \> 0228 ] && date -u -d "$(date -u +%Y)-02-29" >/dev/null 2>&1; then day=$((day - 1)); fi
    echo "WIN0SUM-1,J1/0,J$day/$end_time"
}

# Waits until the countdown shows another number of seconds than now; at most 3 s.
countdown_moves() {
    local before after
    before=$(screen | grep -oE 'next announcement in [0-9]+ s')
    for _ in $(seq 60); do
        after=$(screen | grep -oE 'next announcement in [0-9]+ s')
        [ -n "$after" ] && [ "$before" != "$after" ] && return 0
        sleep 0.05
    done
    fail "the countdown stopped after the $step: $before, then $after"
}

zone=$(midnight_zone)
[ "$(TZ=$zone date +%H)" = 23 ] || fail "could not make a zone just before midnight: $zone"
mkfifo "$work/plain.in"
TZ=$zone "$program" --plain <"$work/plain.in" >"$work/plain.out" 2>&1 &
plain=$!
exec 3>"$work/plain.in"

for step in "$@"; do
    [ $step = fallback ] && zone=$(fallback_zone)
    before_step=$(TZ=$zone date +%Z%H)
    [ $step = midnight ] || [ "${before_step:0:3}" = SUM ] || fail "could not make a zone on summer time: $zone"
    program_env="TZ=$zone" start "$step"
    wait_for " mossydrumz idle 1.0 by Drumz"
    tm send-keys -t "$session" Tab Enter
    wait_for "count 1"
    wait_for " idle: on   next announcement in"
    [ "$(TZ=$zone date +%Z%H)" = "$before_step" ] ||
        fail "the clock stepped before the window was on idle (${step_in}s after the zone was made)"
    for _ in $(seq 400); do [ "$(TZ=$zone date +%Z%H)" != "$before_step" ] && break; sleep 0.05; done
    [ "$(TZ=$zone date +%Z%H)" != "$before_step" ] || fail "the clock did not step in $zone"
    # The countdown goes on past the step: it moves on from what it showed at the step, and again once the
    # keys typed after it are shown.
    countdown_moves
    tm send-keys -t "$session" BTab
    tm send-keys -t "$session" -l "after the $step"
    wait_for "│  after the $step" 3
    countdown_moves
    kill -TERM "$(program_pid)"
    wait_for_end
    expect_terminal_restored
    tm kill-session -t "$session"
done

# The line view writes its state lines unflushed: they are looked at once it has ended.
echo state >&3
echo exit >&3
for _ in $(seq 100); do kill -0 "$plain" 2>/dev/null || break; sleep 0.05; done
kill -0 "$plain" 2>/dev/null && fail "the line view did not end after midnight"
exec 3>&-
[ "$(grep -c '^\[window\] idle off' "$work/plain.out")" -ge 2 ] ||
    fail "the line view did not answer state after midnight: $(cat "$work/plain.out")"
grep -qF "[window] the program has ended" "$work/plain.out" ||
    fail "the line view did not end as it should: $(cat "$work/plain.out")"

}

case_clock_midnight() { clock_steps midnight; }
case_clock_fallback() { clock_steps fallback; }

for name in "${cases[@]}"; do
    declare -F "case_$name" >/dev/null || { echo "no such case: $name"; exit 2; }
    "case_$name"
done
echo "PASS"
