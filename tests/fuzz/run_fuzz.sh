#!/usr/bin/env bash
# A short, bounded fuzzing run: the target on the seeds kept in the repo, for a few seconds. New inputs it
# finds go to a work folder, never into the seeds. The random seed is fixed, so a run goes the same way on
# every machine (a slower one takes fewer steps of the same walk) and a failure repeats; a longer run by
# hand with another -seed explores further. Usage: run_fuzz.sh TARGET SEEDS WORK SECONDS
set -euo pipefail
target=$1 seeds=$2 work=$3 seconds=$4
rm -rf "$work"
mkdir -p "$work/corpus"
exec "$target" -seed=1 -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=1024 \
    -artifact_prefix="$work/" -print_final_stats=1 "$work/corpus" "$seeds"
