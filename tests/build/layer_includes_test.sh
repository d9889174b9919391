#!/usr/bin/env bash
# Each library target reaches the headers of what it links and nothing above it: for every row of CASES
# (target|header it must reach|header it must not), a file of the one include is compiled with the
# target's include folders (TARGETS: target|its folders, written by the build). The row's first header
# compiling shows the folders are the target's; the second failing shows the arrow holds. A file beside the
# client layer's own sources must not reach the routines by a relative path either.
#   layer_includes_test.sh CXX TARGETS CASES CLIENT_STAGE
set -uo pipefail
cxx=$1 targets=$2 cases=$3 client_stage=$4
work=$(mktemp -d)
probe=""
trap 'rm -rf "$work"; [ -n "$probe" ] && rm -f "$probe"' EXIT
failures=0

compiles() {  # file, include folders (;-separated)
    local flags=() dir
    IFS=';' read -ra dirs <<<"$2"
    for dir in "${dirs[@]}"; do [ -n "$dir" ] && flags+=("-I$dir"); done
    "$cxx" -std=c++20 -fsyntax-only "${flags[@]}" -x c++ "$1" >"$work/log" 2>&1
}

while IFS='|' read -r target reached refused; do
    [ -z "$target" ] && continue
    folders=$(grep -m1 "^$target|" "$targets" | cut -d'|' -f2)
    [ -n "$folders" ] || { echo "$target: no include folders written for it"; failures=1; continue; }
    printf '#include "%s"\n' "$reached" >"$work/reached.cpp"
    if ! compiles "$work/reached.cpp" "$folders"; then
        echo "$target does not reach its own $reached:"
        sed 's/^/  /' "$work/log"
        failures=1
    fi
    printf '#include "%s"\n' "$refused" >"$work/refused.cpp"
    if compiles "$work/refused.cpp" "$folders"; then
        echo "$target reaches $refused, above it"
        failures=1
    fi
done <"$cases"

# Inside the client layer's staged folder, where its sources are compiled from.
probe=$(mktemp "$client_stage/client/layer_probe_XXXXXX.cpp")
folders=$(grep -m1 "^aolclient|" "$targets" | cut -d'|' -f2)
printf '#include "window_system.h"\n' >"$probe"
compiles "$probe" "$folders" || { echo "a client source does not reach its own window_system.h"; failures=1; }
printf '#include "../automation/im/im_text.h"\n' >"$probe"
compiles "$probe" "$folders" && { echo "a client source reaches the routines by a relative path"; failures=1; }

[ $failures -eq 0 ] && echo "layer includes: each target reaches only what it links"
exit $failures
