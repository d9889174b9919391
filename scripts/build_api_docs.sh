#!/usr/bin/env bash
# Builds the library's API reference from its public headers with Doxygen; fails on any warning, an
# undocumented public routine among them. When a headless Chromium is there, it also photographs the
# front page as out-dir/front_page.png and the Chat page as out-dir/api_chat.png (no browser: no
# pictures, and no failure).
#   scripts/build_api_docs.sh [out-dir]      (default build/api; the reference is out-dir/html/index.html)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/api}
command -v doxygen >/dev/null || { echo "api docs: doxygen not found (apt-get install doxygen)" >&2; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -f "$out/warnings.log"
# One page per subsystem, made from its headers: each routine with its one-line description and a link.
rm -rf "$out/pages"
python3 "$root/tools/api_subsystem_pages.py" "$root" "$out/pages"
inputs=("$root/src/client" "$root/src/automation" "$root/src/text" "$root/src/desktop")
inputs+=("$root/platform/sim" "$root/fakeclient/model" "$root/fakeclient/sim")
# The umbrella headers at the top of src/, the front page (with the namespaces) and the first-program page.
inputs+=("$root"/src/*.h "$root/docs/api/front_page.md" "$root/docs/using-the-library.md" "$out/pages")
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
# Each subsystem's page lists its routines with links, and the front page links to each page.
for page in "$out"/pages/*.md; do
    id=$(basename "$page" .md)
    [ -f "$html/$id.html" ] || { echo "api docs: no page $id.html" >&2; exit 1; }
    grep -q "href=\"$id.html\"" "$html/index.html" || { echo "api docs: the front page does not link to $id" >&2; exit 1; }
    rows=$(grep -c '^| \\ref ' "$page")
    links=$(grep -o '<td class="markdownTableBodyNone"><a class="el" href="[^"]*"' "$html/$id.html" | wc -l)
    [ "$rows" -gt 0 ] && [ "$links" -eq "$rows" ] ||
        { echo "api docs: $id.html links $links of its $rows routines and types" >&2; exit 1; }
done
grep -q 'ChatSend' "$html/api_chat.html" || { echo "api docs: the Chat page does not list ChatSend" >&2; exit 1; }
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
# The front page, and the Chat page as one subsystem's page.
shot() {  # picture, page
    XDG_CONFIG_HOME=$profile XDG_CACHE_HOME=$profile timeout 60 "$browser" --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking \
        --disable-component-update --disable-sync "${sandbox[@]}" --user-data-dir="$profile" --hide-scrollbars \
        --window-size=1280,1400 --virtual-time-budget=3000 --screenshot="$out/$1" \
        "file://$out/html/$2" >>"$out/screenshot.log" 2>&1 || true
}
rm -f "$out/api_chat.png" "$out/screenshot.log"
shot front_page.png index.html
shot api_chat.png api_chat.html
rm -rf "$profile"
for picture in front_page.png api_chat.png; do
    if [ -s "$out/$picture" ]; then
        echo "api docs: $out/$picture"
    else
        echo "api docs: the browser made no picture $picture (see $out/screenshot.log)" >&2
        exit 1
    fi
done
