#!/usr/bin/env bash
# The plain view's pipe cases all at once beside busy loops, one more than there are cores, as on a machine
# that does other work: a view that hangs or a step that only holds on an idle machine shows here. The
# loops end with the script (and after 90 s whatever happens); each case writes its steps to its own log,
# printed when it fails.
# Usage: plain_view_under_load.sh PIPE_SCRIPT PROGRAM
set -uo pipefail
pipe_script=$1
program=$2
work=$(mktemp -d)
loops=()
trap 'for pid in "${loops[@]}"; do kill "$pid" 2>/dev/null; done; rm -rf "$work"' EXIT
for _ in $(seq $(($(nproc) + 1))); do
    timeout 90 bash -c 'while :; do :; done' &
    loops+=($!)
done
cases=(script box live eof signal render options)
pids=()
for name in "${cases[@]}"; do
    timeout -k 5 100 bash "$pipe_script" "$program" "$name" >"$work/$name.log" 2>&1 &
    pids+=($!)
done
failures=0
for i in "${!cases[@]}"; do
    wait "${pids[$i]}" && continue
    echo "FAIL: the case ${cases[$i]} under load (status $?):"
    sed 's/^/  | /' "$work/${cases[$i]}.log"
    failures=$((failures + 1))
done
[ $failures -eq 0 ] && echo "PASS" || exit 1
