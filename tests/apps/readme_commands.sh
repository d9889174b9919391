#!/usr/bin/env bash
# The README's build lines as a newcomer runs them on a fresh clone: the main command first
# (scripts/run_idle.sh, which makes build/release; given --version so it ends at once), then every command
# block the README marks with "<!-- run: after run_idle.sh -->", in order, each line as written, <prefix>
# standing for a fresh folder. A line that fails fails the test with the block and the line.
#   readme_commands.sh SOURCE_DIR
# The clone is a copy of the files git tracks (as they are in the work tree), so what is tested is what a
# clone of this commit gets.
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: $0 SOURCE_DIR" >&2; exit 2; }
source_dir=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/aolreadme.XXXXXX")
trap 'rm -rf "$work"' EXIT
clone=$work/clone
prefix=$work/prefix
mkdir -p "$clone"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$clone" 2>/dev/null) ||
    { echo "readme: could not copy the tracked files" >&2; exit 1; }
[[ ! -e $clone/build ]] || { echo "readme: the copy has a build folder already" >&2; exit 1; }

# The marked blocks: the indented lines after a marker, up to the first line that is not indented.
awk '/^<!-- run: after run_idle.sh -->$/ { block++; wait = 1; next }
     wait && /^$/ && !open { next }
     wait && /^    / { open = 1; sub(/^    /, ""); print block "\t" $0; next }
     { wait = 0; open = 0 }' "$clone/README.md" >"$work/blocks"
[[ -s $work/blocks ]] || { echo "readme: no block is marked to run" >&2; exit 1; }

cd "$clone"
echo "readme: running scripts/run_idle.sh --version (${SECONDS}s)"
bash scripts/run_idle.sh --version >"$work/main.log" 2>&1 ||
    { cat "$work/main.log" >&2; echo "readme: the main command (scripts/run_idle.sh) failed" >&2; exit 1; }
echo "readme: scripts/run_idle.sh made build/release"
while IFS=$'\t' read -r block line; do
    command=${line//<prefix>/$prefix}
    # Written as it starts, so a time-out shows the line it stood at.
    echo "readme: block $block, running (${SECONDS}s): $line"
    if ! bash -c "$command" >"$work/line.log" 2>&1 </dev/null; then
        tail -20 "$work/line.log" >&2
        echo "readme: block $block, line failed on a fresh clone: $line" >&2
        exit 1
    fi
done <"$work/blocks"
echo "readme: every marked block runs on a fresh clone after the main command"
