#!/usr/bin/env bash
# The plain line view driven through a pipe, as scripts drive it: every command that arrived runs, in
# order, before the end of input closes the window; each line is out as soon as it is written, and every
# answer is one line (line breaks written as \r\n); room lines are rendered as the room pane shows them,
# or kept as posted with --raw, every row of a line with its [room] prefix; a command it does not know makes
# the status 1; output that cannot be written ends the program with a message and a non-zero status.
# Each step is written as it starts, with the seconds since the start, so a run cut short by a time-out
# shows where it stood. Every run of the program is bounded (killed 5 s after its time-out's TERM, which it
# would take as a close request). The cases are independent: the suite runs them side by side.
# Usage: plain_view_pipe.sh PROGRAM [CASE]...   (CASE: script box live eof signal render options; all by default)
set -uo pipefail
program=$1
shift
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(script box live eof signal render options)
work=$(mktemp -d)
writer=""
trap '[ -n "$writer" ] && kill "$writer" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $1"
    [ -n "${2:-}" ] && sed 's/^/  | /' "$2"
    failures=$((failures + 1))
}
step() { echo "step: $1 (${SECONDS}s)"; }

help='commands: start, stop, greets, read, exit, minimize, ok (closes a message box),
          reason TEXT (sets the reason; \n starts a new line), state, close (a close request)'

case_script() {
step "a script's commands, all at once"
# ---- the commands of a script, all at once, before the window is shown: a button command waits for the
# window, each runs to its end before the next, and the end of input closes the window last; the unknown
# command is said, the rest still run, and the status is 1 ----
printf 'reason gone fishing\nstart\nstate\nstop\nbogus word\nexit\n' |
    timeout -k 5 30 "$program" >"$work/run.out" 2>"$work/run.err"
status=$?
cat >"$work/run.expected" <<END
[client] chat room "Town Square" is open
mossydrumz idle 1.0 by Drumz
$help
[room] Idler: ‹› mossydrumz idle¹·º ‹› Load ‹›
[room] Idler: ‹› Get it at: www.mossydrumz.net ‹›
[window] idle off, counter 0, reason "Reason for idle\r\n"
[room] Idler: ‹› mossydrumz idle¹·º ‹›
[room] Idler: ‹› gone fishing‹› 0 ‹›
[window] idle on, counter 1, reason "gone fishing"
[room] Idler: ‹› mossydrumz idle¹·º ‹› no longer idle ‹›
unknown command: bogus word
$help
[room] Idler: ‹› mossydrumz idle¹·º ‹› Unload ‹›
[room] Idler: ‹› Get it at: www.mossydrumz.net ‹›
[window] the program has ended
END
tr -d '\r' <"$work/run.out" >"$work/run.lf"
[ $status -eq 1 ] || fail "a script with an unknown command ended with status $status, not 1" "$work/run.err"
diff -u "$work/run.expected" "$work/run.lf" >"$work/run.diff" || fail "a script's run printed otherwise" "$work/run.diff"

}

case_box() {
step "a message box"
# ---- a message box: the window waits on it; ok closes it, ahead of a button command that waits ----
printf 'greets\nstart\nok\nstate\n' | timeout -k 5 30 "$program" >"$work/box.out" 2>&1
grep -E '^\[(box|window)\] |greets read|idle¹·º ‹›$' "$work/box.out" | tr -d '\r' >"$work/box.got"
cat >"$work/box.expected" <<'END'
[window] idle off, counter 0, reason "Reason for idle\r\n"
[box] Read: SkaterDude77, xXLiLMiSsXx, DJ Fuzzbox, Rydr0n, KatNip19, MadHatterz, Zer0Kool99, BluJayFlyr, SpiffyTee, GrooveMonk, NetRat42, and anyone else who i forgot
[box] type ok to close it
[room] Idler: ‹› mossydrumz idle¹·º ‹› greets read ‹›
[room] Idler: ‹› mossydrumz idle¹·º ‹›
[window] idle on, counter 1, reason "Reason for idle\r\n"
[window] the program has ended
END
diff -u "$work/box.expected" "$work/box.got" >"$work/box.diff" || fail "a message box's commands ran otherwise" "$work/box.diff"

step "the end of input at an open box"
# The end of input at an open box is the close request the box takes.
printf 'greets\n' | timeout -k 5 10 "$program" >"$work/boxend.out" 2>&1 || fail "the end of input at a box did not end the program" "$work/boxend.out"
grep -qF '[room] Idler: ‹› mossydrumz idle¹·º ‹› Unload ‹›' "$work/boxend.out" ||
    fail "the end of input at a box did not close the window" "$work/boxend.out"

}

# ---- input still open: the program sleeps until input, a signal or its next task, and what is due still
# happens at once. Each wait below is at most 20 s (a loaded two-core machine starts a sanitized program
# and its client in seconds), still far less than the 50 s the program sleeps with nothing else to do.
# Usage: await FILE COUNT PATTERN; true once FILE has COUNT lines that match the extended PATTERN.
await() {
    for _ in $(seq 400); do
        [ "$(grep -cE -- "$3" "$1")" -ge "$2" ] && return 0
        sleep 0.05
    done
    return 1
}
unload='^\[room\] Idler: ‹› mossydrumz idle¹·º ‹› Unload ‹›'
# Run: live NAME [OPTIONS]; starts the program on the input fifo $work/NAME.in (kept open on descriptor 3)
# with its output in $work/NAME.out, and sets program_pid.
live() {
    mkfifo "$work/$1.in"
    timeout -k 5 60 "$program" "${@:2}" <"$work/$1.in" >"$work/$1.out" 2>&1 &
    program_pid=$!
    exec 3>"$work/$1.in"
}
# Run: ended NAME EXPECTED_STATUS WHAT; waits for the program and checks its status and its Unload.
ended() {
    wait "$program_pid"
    local status=$?
    exec 3>&-
    [ $status -eq "$2" ] || fail "$3 ended with status $status" "$work/$1.out"
    grep -qE "$unload" "$work/$1.out" || fail "$3 did not post Unload" "$work/$1.out"
}

case_live() {
step "a state answer while input stays open"
# A state answer is out at once, not with the next room line (the first "idle off" is the one printed when
# the window is shown); close closes.
live state
printf 'state\n' >&3
await "$work/state.out" 2 '^\[window\] idle off' ||
    fail "a state answer did not come while input stayed open" "$work/state.out"
printf 'close\n' >&3
ended state 0 "close"

# Commands that came while Load ran wait for it and then run; a message box that opens is shown at once,
# and ok closes it; a command that came while the box's event ran runs once the event has ended.
step "a message box while input stays open"
live box
printf 'greets\n' >&3
await "$work/box.out" 1 '^\[box\] type ok to close it' || fail "an open message box was not shown" "$work/box.out"
printf 'ok\nstate\n' >&3
await "$work/box.out" 1 'greets read' || fail "ok did not close the message box" "$work/box.out"
await "$work/box.out" 2 '^\[window\] idle off' ||
    fail "a command behind the box's event did not run when it ended" "$work/box.out"
printf 'close\n' >&3
ended box 0 "close after a message box"

}

case_eof() {
step "the end of input during Start"
# The end of input, while an event runs and while nothing does, closes the window once the commands ran.
live eof_busy
await "$work/eof_busy.out" 1 '^\[window\] idle off' || fail "the window was not shown" "$work/eof_busy.out"
printf 'start\n' >&3
# The idle header is out: Start is in its pause when the input ends.
await "$work/eof_busy.out" 1 'idle¹·º ‹›$' || fail "Start did not post its header" "$work/eof_busy.out"
exec 3>&-
ended eof_busy 0 "the end of input during Start"
grep -qE '^\[room\] Idler: ‹› Reason for idle' "$work/eof_busy.out" ||
    fail "the end of input during Start cut Start short" "$work/eof_busy.out"
step "the end of input with nothing running"
live eof_idle
await "$work/eof_idle.out" 1 '^\[window\] idle off' || fail "the window was not shown" "$work/eof_idle.out"
exec 3>&-
ended eof_idle 0 "the end of input with nothing running"

}

case_signal() {
step "a terminate signal"
# A terminate signal while it sleeps is a close request. It goes to the program itself: sent to the
# time-out around it, it would also start the time-out's 5 s to a KILL, which a loaded machine can outlast.
live signal
await "$work/signal.out" 1 '^\[window\] idle off' || fail "the window was not shown" "$work/signal.out"
# (The kernel's list of children has no line end, so it is taken whole, not with read.)
child=$(cat "/proc/$program_pid/task/$program_pid/children" 2>/dev/null || true)
child=${child%% *}
signalled=$SECONDS
kill -TERM "${child:-$program_pid}"
ended signal 0 "a terminate signal"
# Long before the time-out's own TERM at 60 s, which would pass for this one.
[ $((SECONDS - signalled)) -lt 30 ] || fail "a terminate signal took $((SECONDS - signalled)) s to close" "$work/signal.out"

step "a pipe whose reader goes"
# Output that fails while it sleeps (the reader of a pipe gone) closes the window at once: here the reader
# stops after the window's first state line, and the next answer cannot be written.
mkfifo "$work/gone.in" "$work/gone.pipe"
timeout -k 5 30 "$program" --trace <"$work/gone.in" >"$work/gone.pipe" 2>"$work/gone.err" &
program_pid=$!
exec 3>"$work/gone.in"
sed '/^\[window\] idle off/q' <"$work/gone.pipe" >"$work/gone.out"
printf 'state\n' >&3
wait "$program_pid"
status=$?
exec 3>&-
[ $status -eq 1 ] || fail "output to a pipe whose reader is gone ended with status $status" "$work/gone.err"
grep -qF 'aolidle: cannot write to standard output: Broken pipe' "$work/gone.err" ||
    fail "no message for a pipe whose reader is gone" "$work/gone.err"
grep -qF 'WM_SETTEXT' "$work/gone.err" && [ "$(grep -c 'WM_SETTEXT.* Unload ' "$work/gone.err")" = 1 ] ||
    fail "the closing lines were not posted once after the reader went" "$work/gone.err"

}

case_render() {
step "room lines rendered and raw"
# ---- room lines rendered, or raw; a reason of two lines; bytes that are not UTF-8 ----
script='reason caf\xe9 au lait\\nand more\nstart\nstop\n'
printf "$script" | timeout -k 5 30 "$program" >"$work/rendered.out" 2>&1
printf "$script" | timeout -k 5 30 "$program" --raw >"$work/raw.out" 2>&1
grep -qxF '[room] Idler: ‹› caf? au lait' "$work/rendered.out" ||
    fail "a bad byte did not become one replacement, the rest kept" "$work/rendered.out"
grep -qxF '[room]        and more‹› 0 ‹›' "$work/rendered.out" ||
    fail "a reason's second line is not under the start of its text" "$work/rendered.out"
grep -q '<font' "$work/rendered.out" && fail "the rendered view shows markup" "$work/rendered.out"
grep -qxF '[room] Idler: <font face=arial><font color=#FF0000>‹<b>›</b><font color=#000000> mossy<u>drumz</u> idle¹·º <font color=#FF0000>‹› <font color=#000000>no longer idle <font color=#FF0000>‹›' \
    "$work/raw.out" || fail "--raw does not keep the line as posted" "$work/raw.out"
# Each row of a line of two rows carries the prefix, the second under the start of the text.
grep -qxF '[room] Idler: <font face=arial><font color=#FF0000>‹<b>›</b> <font color=#000000>caf? au lait' \
    "$work/raw.out" || fail "--raw does not end a line's first row at its line break" "$work/raw.out"
grep -qxF '[room]        and more<font color=#FF0000>‹› <font color=#000000>0 <font color=#FF0000>‹›' \
    "$work/raw.out" || fail "--raw does not give a line's second row its [room] prefix" "$work/raw.out"
grep -q $'\r' "$work/raw.out" && fail "--raw writes a line break of the room inside a row" "$work/raw.out"

step "a state answer on one line"
# ---- a state answer is one line, whatever the reason holds ----
printf 'reason a "b"\tc\\d\\nx\nstate\n' | timeout -k 5 30 "$program" >"$work/state.out" 2>&1
grep -qxF '[window] idle off, counter 0, reason "a \"b\"\tc\\d\r\nx"' "$work/state.out" ||
    fail "a reason's line break, tab, quotes or backslash are not escaped in the state answer" "$work/state.out"

step "output to a full device"
# ---- output nobody can write ----
# The window is asked to close once, and its closing lines still reach the room (the trace shows them).
printf 'state\nstart\n' | timeout -k 5 30 "$program" --trace >/dev/full 2>"$work/full.err"
status=$?
[ $status -ne 0 ] || fail "output to a full device ended with status 0"
grep -qF 'aolidle: cannot write to standard output: No space left on device' "$work/full.err" ||
    fail "no message for output that failed" "$work/full.err"
[ "$(grep -c 'WM_SETTEXT.* Unload ' "$work/full.err")" = 1 ] ||
    fail "the closing lines were not posted exactly once" "$work/full.err"

}

case_options() {
step "the options"
# ---- the usage names every option the program takes; a wrong one is said and ends with status 2 ----
timeout -k 5 10 "$program" --help >"$work/help.out" 2>&1 || fail "--help ended with a failure" "$work/help.out"
usage=$(head -n 1 "$work/help.out")
for option in --get-it-at --no-room --snapshot --plain --raw --trace --help; do
    grep -qF -- "[$option" <<<"$usage" || fail "the usage line does not name $option" "$work/help.out"
    grep -qE -- "^  $option" "$work/help.out" || fail "the usage does not say what $option does" "$work/help.out"
done
timeout -k 5 10 "$program" --no-such-option >"$work/wrong.out" 2>&1
status=$?
[ $status -eq 2 ] || fail "a wrong option ended with status $status" "$work/wrong.out"
[ "$(cat "$work/wrong.out")" = 'aolidle: unknown option: --no-such-option; try --help' ] ||
    fail "a wrong option is not said in one line" "$work/wrong.out"
timeout -k 5 10 "$program" -h >"$work/dash-h.out" 2>&1 || fail "-h ended with a failure" "$work/dash-h.out"
cmp -s "$work/help.out" "$work/dash-h.out" || fail "-h is not --help" "$work/dash-h.out"
# A snapshot is played as saved: a switch that sets the simulated client up is refused, as is a missing file.
for wrong in "--snapshot x.json --no-room" "--no-room --snapshot x.json" "--snapshot"; do
    # shellcheck disable=SC2086
    timeout -k 5 10 "$program" $wrong >"$work/wrong.out" 2>&1
    status=$?
    [ $status -eq 2 ] || fail "aolidle $wrong ended with status $status" "$work/wrong.out"
    [ "$(wc -l <"$work/wrong.out")" -eq 1 ] && grep -q '; try --help$' "$work/wrong.out" ||
        fail "aolidle $wrong is not refused in one line" "$work/wrong.out"
done
grep -qF -- '--snapshot plays the file as it was saved: it takes no --no-room' <(
    timeout -k 5 10 "$program" --snapshot x.json --no-room 2>&1) || fail "the snapshot's refusal does not say why" /dev/null

}

for name in "${cases[@]}"; do
    declare -F "case_$name" >/dev/null || { echo "no such case: $name"; exit 2; }
    "case_$name"
done
[ $failures -eq 0 ] && echo "PASS" || exit 1
