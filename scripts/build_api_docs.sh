#!/usr/bin/env bash
# Builds the library's API reference from its public headers with Doxygen; fails on any warning, an
# undocumented public routine among them.
#   scripts/build_api_docs.sh [out-dir]      (default build/api; the reference is out-dir/html/index.html)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/api}
command -v doxygen >/dev/null || { echo "api docs: doxygen not found (apt-get install doxygen)" >&2; exit 1; }
mkdir -p "$out"
rm -f "$out/warnings.log"
inputs=("$root/src/client" "$root/src/automation" "$root/src/text")
[ -d "$root/src/desktop" ] && inputs+=("$root/src/desktop")
inputs+=("$root/platform/sim" "$root/fakeclient/model" "$root/fakeclient/sim")
status=0
(cd "$root" && AOL_API_OUT="$out" AOL_API_INPUT="${inputs[*]}" AOL_API_STRIP="$root/src $root" AOL_API_TOOLS="$root/tools" \
    doxygen docs/api/Doxyfile) || status=$?
if [ -s "$out/warnings.log" ]; then
    echo "api docs: warnings:" >&2
    cat "$out/warnings.log" >&2
    status=1
fi
[ $status -eq 0 ] && echo "api docs: $out/html/index.html"
exit $status
