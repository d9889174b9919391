#!/usr/bin/env bash
# The snapshot through the programs: aolinspect --save in the double's room, mailbox, IM and no-room
# states, loaded back with --snapshot, prints the same report (text and JSON); aolctl --snapshot reads the
# member list and the IM text from a saved file and keeps the text a call sets; aolidle --snapshot runs its
# plain view on the played client; a snapshot that is malformed, cut short, too deep or too large is refused
# by each program with the place and status 2, and a save that cannot be written ends with status 1.
# Usage: snapshot_programs.sh AOLINSPECT AOLCTL AOLIDLE
set -uo pipefail
inspect=$1 ctl=$2 idle=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# Each step is written as it starts, with the seconds since the start: a time-out shows where it stood.
step() { echo "step: $1 (${SECONDS}s)"; }
fail() {
    echo "FAIL: $1"
    [ -n "${2:-}" ] && sed 's/^/  | /' "$2"
    failures=$((failures + 1))
}

# ---- the round trip, in each state, text and JSON ----
step "the round trip, in each state, text and JSON"
for state in room --mailbox --im --no-room; do
    switch=$state
    [ "$state" = room ] && switch=""
    for json in "" --json; do
        name="$work/${state#--}$json"
        "$inspect" $switch $json --save "$name.snapshot" >"$name.before" 2>"$name.err" || fail "save $state $json" "$name.err"
        "$inspect" $json --snapshot "$name.snapshot" >"$name.after" 2>"$name.err" || fail "load $state $json" "$name.err"
        diff "$name.before" "$name.after" >"$name.diff" || fail "the report of $state $json differs" "$name.diff"
        grep -q '"version": 1' "$name.snapshot" || fail "no version in the $state snapshot" "$name.snapshot"
    done
done
grep -q '"members": \["Idler", "Ann", "Bob"\]' "$work/room.snapshot" || fail "no member names" "$work/room.snapshot"
grep -q '"id": 101' "$work/room.snapshot" || fail "no menu identifiers" "$work/room.snapshot"

# ---- aolctl plays the file: the member list from memory, the IM text, a text it sets kept ----
step "aolctl plays the file"
"$ctl" --snapshot "$work/im.snapshot" --script - >"$work/ctl.out" 2>"$work/ctl.err" <<'END'
MemberNamesToList "" false
GetIMText
GetIMSender
ChatSend "still here"
GetText 0x00001015
RoomMemberCount
END
printf 'Ann\nBob\nBob:\t are you there?\n\nBob\nstill here\n3\n' >"$work/ctl.expected"
diff "$work/ctl.expected" "$work/ctl.out" >"$work/ctl.diff" || fail "aolctl on the snapshot" "$work/ctl.diff"

# ---- a snapshot taken under Wine from fakeclient.exe (tests/win32/snapshot_test.cpp keeps it true), played
# into the simulated double: aolctl reads the member list and the IM text from it, and the inspector reports
# what it reports for the double in the same state, handles and processes aside ----
step "a snapshot taken under Wine, played into the simulated double"
wine_snapshot=$(cd "$(dirname "$0")/.." && pwd)/fakeclient/snapshots/wine_room_im.json
"$ctl" --snapshot "$wine_snapshot" --script - >"$work/wine.out" 2>"$work/wine.err" <<'END'
MemberNamesToList "" true
GetIMText
END
printf 'Idler\nAnn\nBob\nBob:\t are you there?\n\n' >"$work/wine.expected"
diff "$work/wine.expected" "$work/wine.out" >"$work/wine.diff" || fail "aolctl on the snapshot taken under Wine" "$work/wine.diff"
normalised() { sed -E 's/0x[0-9A-F]{8}/H/g; s/process [0-9]+( \([^)]*\))?/process P/g'; }
"$inspect" --im | normalised >"$work/double.report"
"$inspect" --snapshot "$wine_snapshot" | normalised >"$work/wine.report"
diff "$work/double.report" "$work/wine.report" >"$work/wine.diff" || fail "the Wine snapshot inspects otherwise" "$work/wine.diff"

# ---- aolidle's plain view on the played client ----
step "aolidle's plain view on the played client"
printf 'start\nstate\nexit\n' | timeout 30 "$idle" --snapshot "$work/room.snapshot" --plain >"$work/idle.out" 2>&1
status=$?
[ $status -eq 0 ] || fail "aolidle --snapshot ended with $status" "$work/idle.out"
grep -q '^\[client\] played from a snapshot' "$work/idle.out" || fail "aolidle does not say it plays a snapshot" "$work/idle.out"
grep -q '^\[window\] idle on, counter 1' "$work/idle.out" || fail "aolidle did not start" "$work/idle.out"

# ---- files that are no snapshot: the place and status 2, from every program ----
step "files that are no snapshot"
head -c 300 "$work/room.snapshot" >"$work/cut.json"
printf '{"format": "aol-client-snapshot", "version": 1, "frame":\n  {"class": "AOL Frame25", "visible": yes}}' >"$work/bad.json"
printf '%*s' 70 '' | tr ' ' '[' >"$work/deep.json"
head -c 8388609 /dev/zero | tr '\0' ' ' >"$work/large.json"
printf '{"format": "aol-client-snapshot", "version": 9}' >"$work/newer.json"
check_refused() {  # file, what the error must hold
    for program in "$inspect" "$ctl" "$idle"; do
        args=(--snapshot "$1")
        [ "$program" = "$ctl" ] && args+=(FindChatRoom)
        [ "$program" = "$idle" ] && args+=(--plain)
        timeout 30 "$program" "${args[@]}" </dev/null >"$work/refused.out" 2>"$work/refused.err"
        status=$?
        [ $status -eq 2 ] || fail "$(basename "$program") on $(basename "$1"): status $status" "$work/refused.err"
        grep -qF "$2" "$work/refused.err" || fail "$(basename "$program") on $(basename "$1"): no \"$2\"" "$work/refused.err"
        [ -s "$work/refused.out" ] && fail "$(basename "$program") on $(basename "$1") wrote a report" "$work/refused.out"
    done
}
check_refused "$work/cut.json" "cut.json: line 4, column 71: the text ends inside a string"
check_refused "$work/bad.json" "bad.json: line 2, column 39: a value expected"
check_refused "$work/deep.json" "deep.json: line 1, column 65: nested deeper than 64 levels"
check_refused "$work/large.json" "large.json: line 1, column 8388609: larger than 8388608 bytes"
check_refused "$work/newer.json" "newer.json: line 1, column 46: version 9 is newer than this program reads (1)"
check_refused "$work/none.json" "cannot read the snapshot $work/none.json"

# ---- a save that cannot be written: said, status 1, the report still written ----
step "a save that cannot be written"
"$inspect" --save "$work/no/such/folder/s.json" >"$work/save.out" 2>"$work/save.err"
status=$?
[ $status -eq 1 ] || fail "a save into no folder ended with $status" "$work/save.err"
grep -q "cannot write the snapshot $work/no/such/folder/s.json" "$work/save.err" || fail "the failed save is not said" "$work/save.err"
grep -q '^Client window tree' "$work/save.out" || fail "no report after a failed save" "$work/save.out"
"$inspect" --snapshot "$work/room.snapshot" --mailbox >/dev/null 2>"$work/both.err"
[ $? -eq 2 ] || fail "--snapshot with --mailbox is taken" "$work/both.err"

[ $failures -eq 0 ] && echo "snapshot programs: all passed"
exit $((failures > 0))
