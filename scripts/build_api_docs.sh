#!/usr/bin/env bash
# Builds the library's API reference from its public headers with Doxygen; fails on any warning, an
# undocumented public routine among them. When a headless Chromium is there, it also photographs the
# front page as out-dir/front_page.png (no browser: no picture, and no failure).
#   scripts/build_api_docs.sh [out-dir]      (default build/api; the reference is out-dir/html/index.html)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/api}
command -v doxygen >/dev/null || { echo "api docs: doxygen not found (apt-get install doxygen)" >&2; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -f "$out/warnings.log"
inputs=("$root/src/client" "$root/src/automation" "$root/src/text" "$root/src/desktop")
inputs+=("$root/platform/sim" "$root/fakeclient/model" "$root/fakeclient/sim")
# The umbrella headers at the top of src/, the front page (with the namespaces) and the first-program page.
inputs+=("$root"/src/*.h "$root/docs/api/front_page.md" "$root/docs/using-the-library.md")
status=0
(cd "$root" && AOL_API_OUT="$out" AOL_API_INPUT="${inputs[*]}" AOL_API_STRIP="$root/src $root" AOL_API_TOOLS="$root/tools" \
    AOL_API_MAINPAGE="$root/docs/api/front_page.md" \
    doxygen docs/api/Doxyfile) || status=$?
if [ -s "$out/warnings.log" ]; then
    echo "api docs: warnings:" >&2
    cat "$out/warnings.log" >&2
    status=1
fi
[ $status -eq 0 ] || exit $status
# What a reader comes for: the front page, the search, and every function in one index.
html=$out/html
grep -q "Where to start" "$html/index.html" || { echo "api docs: the front page is not docs/api/front_page.md" >&2; exit 1; }
[ -f "$html/search/search.js" ] || { echo "api docs: no search" >&2; exit 1; }
grep -qs "ChatSend()" "$html"/namespacemembers_func*.html ||
    { echo "api docs: the index of functions does not list ChatSend" >&2; exit 1; }
echo "api docs: $out/html/index.html"

# The front page as a reader first sees it. The browser runs with a profile of its own, thrown away after,
# and reaches nothing but the page's files.
browser=$(command -v chromium || command -v chromium-browser || true)
rm -f "$out/front_page.png"
if [ -z "$browser" ]; then
    echo "api docs: no headless Chromium, so no picture of the front page (scripts/install_prerequisites.sh browser)"
    exit 0
fi
profile=$(mktemp -d)
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
# Its crash database and caches follow XDG_CONFIG_HOME and XDG_CACHE_HOME, so they go with the profile too.
XDG_CONFIG_HOME=$profile XDG_CACHE_HOME=$profile timeout 60 "$browser" --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync "${sandbox[@]}" --user-data-dir="$profile" --hide-scrollbars \
    --window-size=1280,1400 --virtual-time-budget=3000 --screenshot="$out/front_page.png" \
    "file://$out/html/index.html" >"$out/screenshot.log" 2>&1 || true
rm -rf "$profile"
if [ -s "$out/front_page.png" ]; then
    echo "api docs: $out/front_page.png"
else
    echo "api docs: the browser made no picture of the front page (see $out/screenshot.log)" >&2
    exit 1
fi
