#!/usr/bin/env bash
# The design's arrows point down: the library (src/) includes no platform, no client double and no
# program, nor <windows.h>; a platform includes no client double and no program; the simulated desktop
# (platform/sim) includes no front-end, whose forms engine is a target of its own (platform/simforms); the
# double's control channel (fakeclient/channel) includes only the model and the library, so it builds on
# every host.
# The platforms and the client double take <windows.h> only through platform/win32/windows_sdk.h, and only
# in .cpp files, so no header of theirs brings it in.
# Inside src/ each folder includes only those below it: frontend, automation, desktop, text, client.
# The build enforces the same first (each library target includes only the folders of what it links); this
# is the second line, naming each include that points the wrong way by file and line, and failing if there
# is one. Usage: check_include_arrows.sh [ROOT]
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
found=0

rule() {  # folder, pattern of included paths it must not name, why, grep options (files to pass over)
    local dir=$1 pattern=$2 why=$3 hits
    shift 3
    [ -d "$root/$dir" ] || return 0
    hits=$(cd "$root" && grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" "$dir" \
        --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' "$@" || true)
    if [ -n "$hits" ]; then
        echo "$why:"
        sed 's/^/  /' <<<"$hits"
        found=1
    fi
}

rule src 'platform/|fakeclient/|apps/' "the library includes a platform, the client double or a program"
rule src 'windows\.h>' "the library includes <windows.h>"
rule src/automation 'frontend/' "the routines include the front-end"
rule src/desktop 'automation/|frontend/' "the desktop helpers include the routines or the front-end"
rule src/text 'desktop/|automation/|frontend/' "the text toolkit includes the desktop helpers, the routines or the front-end"
rule src/client 'text/|desktop/|automation/|frontend/' "the window-system seam includes the rest of the library"
rule platform 'fakeclient/|apps/' "a platform includes the client double or a program"
rule platform/sim 'frontend/|platform/simforms/' "the simulated desktop includes the front-end"
rule fakeclient/channel 'fakeclient/(sim|win32)/|platform/|apps/|windows\.h>' \
    "the double's channel includes a host, a transport, a platform or a program"
for dir in platform fakeclient; do
    rule $dir 'windows\.h>' "$dir includes <windows.h> past platform/win32/windows_sdk.h" --exclude=windows_sdk.h
    rule $dir 'platform/win32/windows_sdk\.h' "a header of $dir includes the SDK" --exclude='*.cpp' --exclude='*.cc'
done

if [ $found -ne 0 ]; then
    echo "include arrows: some point the wrong way (see above)"
    exit 1
fi
echo "include arrows: all point down"
