#!/usr/bin/env bash
# The plain line view driven through a pipe, as scripts drive it: every command that arrived runs, in
# order, before the end of input closes the window; each line is out as soon as it is written, and every
# answer is one line (line breaks written as \r\n); room lines are rendered as the room pane shows them,
# or kept as posted with --raw, every row of a line with its [room] prefix; a command it does not know makes
# the status 1; output that cannot be written ends the program with a message and a non-zero status.
# Usage: plain_view_pipe.sh PROGRAM
set -uo pipefail
program=$1
work=$(mktemp -d)
writer=""
trap '[ -n "$writer" ] && kill "$writer" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $1"
    [ -n "${2:-}" ] && sed 's/^/  | /' "$2"
    failures=$((failures + 1))
}

help='commands: start, stop, greets, read, exit, minimize, ok (closes a message box),
          reason TEXT (sets the reason; \n starts a new line), state, close (a close request)'

# ---- the commands of a script, all at once, before the window is shown: a button command waits for the
# window, each runs to its end before the next, and the end of input closes the window last; the unknown
# command is said, the rest still run, and the status is 1 ----
printf 'reason gone fishing\nstart\nstate\nstop\nbogus word\nexit\n' |
    timeout 30 "$program" >"$work/run.out" 2>"$work/run.err"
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

# ---- a message box: the window waits on it; ok closes it, ahead of a button command that waits ----
printf 'greets\nstart\nok\nstate\n' | timeout 30 "$program" >"$work/box.out" 2>&1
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

# The end of input at an open box is the close request the box takes.
printf 'greets\n' | timeout 10 "$program" >"$work/boxend.out" 2>&1 || fail "the end of input at a box did not end the program" "$work/boxend.out"
grep -qF '[room] Idler: ‹› mossydrumz idle¹·º ‹› Unload ‹›' "$work/boxend.out" ||
    fail "the end of input at a box did not close the window" "$work/boxend.out"

# ---- input still open: a state answer is out at once, not with the next room line; close closes ----
mkfifo "$work/in"
timeout 30 "$program" <"$work/in" >"$work/live.out" 2>&1 &
program_pid=$!
exec 3>"$work/in"
printf 'state\n' >&3
answered=no
for _ in $(seq 100); do
    grep -q '^\[window\] idle off' "$work/live.out" && { answered=yes; break; }
    sleep 0.05
done
[ $answered = yes ] || fail "a state answer did not come while input stayed open" "$work/live.out"
printf 'close\n' >&3
wait "$program_pid"
status=$?
exec 3>&-
[ $status -eq 0 ] || fail "close ended with status $status" "$work/live.out"
grep -qF '[room] Idler: ‹› mossydrumz idle¹·º ‹› Unload ‹›' "$work/live.out" ||
    fail "close did not post Unload" "$work/live.out"

# ---- room lines rendered, or raw; a reason of two lines; bytes that are not UTF-8 ----
script='reason caf\xe9 au lait\\nand more\nstart\nstop\n'
printf "$script" | timeout 30 "$program" >"$work/rendered.out" 2>&1
printf "$script" | timeout 30 "$program" --raw >"$work/raw.out" 2>&1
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

# ---- a state answer is one line, whatever the reason holds ----
printf 'reason a "b"\tc\\d\\nx\nstate\n' | timeout 30 "$program" >"$work/state.out" 2>&1
grep -qxF '[window] idle off, counter 0, reason "a \"b\"\tc\\d\r\nx"' "$work/state.out" ||
    fail "a reason's line break, tab, quotes or backslash are not escaped in the state answer" "$work/state.out"

# ---- output nobody can write ----
# The window is asked to close once, and its closing lines still reach the room (the trace shows them).
printf 'state\nstart\n' | timeout 30 "$program" --trace >/dev/full 2>"$work/full.err"
status=$?
[ $status -ne 0 ] || fail "output to a full device ended with status 0"
grep -qF 'aolidle: cannot write to standard output: No space left on device' "$work/full.err" ||
    fail "no message for output that failed" "$work/full.err"
[ "$(grep -c 'WM_SETTEXT.* Unload ' "$work/full.err")" = 1 ] ||
    fail "the closing lines were not posted exactly once" "$work/full.err"

# ---- the usage names every option the program takes; a wrong one is said and ends with status 2 ----
"$program" --help >"$work/help.out" 2>&1 || fail "--help ended with a failure" "$work/help.out"
usage=$(head -n 1 "$work/help.out")
for option in --get-it-at --no-room --snapshot --plain --raw --trace --help; do
    grep -qF -- "[$option" <<<"$usage" || fail "the usage line does not name $option" "$work/help.out"
    grep -qE -- "^  $option" "$work/help.out" || fail "the usage does not say what $option does" "$work/help.out"
done
"$program" --no-such-option >"$work/wrong.out" 2>&1
status=$?
[ $status -eq 2 ] || fail "a wrong option ended with status $status" "$work/wrong.out"
grep -qF 'aolidle: unknown option: --no-such-option' "$work/wrong.out" || fail "a wrong option is not named" "$work/wrong.out"

[ $failures -eq 0 ] && echo "PASS" || exit 1
