#!/usr/bin/env bash
# The include-arrow check finds each kind of wrong include in a small tree, and passes a tree that has
# only right ones. Usage: include_arrows_check_test.sh CHECK_SCRIPT
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

tree() {  # a fresh tree whose files hold only includes that point down
    rm -rf "$work/tree"
    mkdir -p "$work/tree/src/client" "$work/tree/src/text" "$work/tree/src/desktop" "$work/tree/src/automation/chat" \
        "$work/tree/src/frontend" "$work/tree/platform/sim" "$work/tree/platform/tui" \
        "$work/tree/platform/simforms" "$work/tree/apps/aolidle"
    printf '#include "client/window_system.h"\n#include <string>\n' >"$work/tree/src/client/a.cpp"
    printf '#include "text/letters.h"\n#include "client/wait.h"\n' >"$work/tree/src/text/t.cpp"
    printf '#include "desktop/files.h"\n#include "text/letter_case.h"\n#include "client/ansi_text.h"\n' \
        >"$work/tree/src/desktop/d.cpp"
    printf '#include "automation/chat/room.h"\n#include "text/letters.h"\n#include "client/wait.h"\n' \
        >"$work/tree/src/automation/chat/r.cpp"
    printf '#include "frontend/form1.h"\n#include "automation/chat/chat_room.h"\n#include "client/pause.h"\n' \
        >"$work/tree/src/frontend/f.cpp"
    printf '#include "platform/sim/sim_window_system.h"\n' >"$work/tree/platform/tui/b.h"
    printf '#include "frontend/forms_engine.h"\n' >"$work/tree/platform/simforms/c.h"
    printf '#include "fakeclient/model/client_model.h"\n#include "platform/tui/d.h"\n' \
        >"$work/tree/apps/aolidle/e.cpp"
}

expect() {  # what, file, line to add to it, expected status
    local what=$1 file=$2 line=$3 want=$4 status
    tree
    [ -n "$file" ] && { mkdir -p "$(dirname "$work/tree/$file")"; printf '%s\n' "$line" >>"$work/tree/$file"; }
    bash "$check" "$work/tree" >"$work/out" 2>&1
    status=$?
    if [ "$status" != "$want" ]; then
        echo "FAIL: $what: status $status, expected $want"
        sed 's/^/  /' "$work/out"
        failures=$((failures + 1))
    elif [ "$want" != 0 ] && ! grep -qF "$file" "$work/out"; then
        echo "FAIL: $what: the report does not name $file"
        failures=$((failures + 1))
    fi
}

expect "a tree whose arrows point down" "" "" 0
expect "the library includes a platform" src/client/a.cpp '#include "platform/sim/sim_window_system.h"' 1
expect "the library includes the client double" src/chat/f.h '  #  include "fakeclient/model/scenario.h"' 1
expect "the library includes a program" src/client/a.cpp '#include "apps/aolidle/plain_view.h"' 1
expect "the library includes windows.h" src/client/a.cpp '#include <windows.h>' 1
expect "the routines include the front-end" src/automation/chat/r.cpp '#include "frontend/form1.h"' 1
expect "the desktop helpers include the routines" src/desktop/d.cpp '#include "automation/chat/room.h"' 1
expect "the desktop helpers include the front-end" src/desktop/d.cpp '#include "frontend/form1.h"' 1
expect "the text toolkit includes the routines" src/text/t.cpp '#include "automation/im/im.h"' 1
expect "the text toolkit includes the desktop helpers" src/text/t.h '#include "desktop/files.h"' 1
expect "the text toolkit includes the front-end" src/text/t.cpp '#include <frontend/form1.h>' 1
expect "the seam includes the text toolkit" src/client/a.cpp '#include "text/letters.h"' 1
expect "the seam includes the desktop helpers" src/client/a.cpp '#include "desktop/files.h"' 1
expect "the seam includes the routines" src/client/a.cpp '#include "automation/chat/room.h"' 1
expect "the seam includes the front-end" src/client/a.cpp '#include "frontend/form1.h"' 1
expect "the routines may include the desktop helpers" src/automation/chat/r.cpp '#include "desktop/files.h"' 0
expect "the channel includes its Win32 transport" fakeclient/channel/w.cpp '#include "fakeclient/win32/control_channel.h"' 1
expect "the channel includes a host" fakeclient/channel/w.h '#include "fakeclient/sim/sim_client_host.h"' 1
expect "the channel includes windows.h" fakeclient/channel/w.cpp '#include <windows.h>' 1
expect "the channel may include the model" fakeclient/channel/w.cpp '#include "fakeclient/model/scenario.h"' 0
expect "a platform includes the client double" platform/tui/b.h '#include "fakeclient/model/client_model.h"' 1
expect "a platform includes a program" platform/win32/g.cpp '#include "apps/aolidle/main.h"' 1
expect "the simulated desktop includes the front-end" platform/sim/h.cpp '#include "frontend/form1.h"' 1
expect "the simulated desktop includes its forms engine" platform/sim/h.cpp '#include "platform/simforms/sim_forms_engine.h"' 1
expect "a forms engine may include the front-end" platform/tui/b.h '#include "frontend/form1.h"' 0
expect "a platform includes windows.h itself" platform/win32/g.cpp '#include <windows.h>' 1
expect "the client double includes windows.h itself" fakeclient/win32/k.cpp '#include <windows.h>' 1
expect "the SDK header includes windows.h" platform/win32/windows_sdk.h '#include <windows.h>' 0
expect "a Win32 file takes the SDK header" fakeclient/win32/k.cpp '#include "platform/win32/windows_sdk.h"' 0
expect "a platform header takes the SDK header" platform/win32/g.h '#include "platform/win32/windows_sdk.h"' 1
expect "a header of the client double takes the SDK header" fakeclient/win32/k.h '#include "platform/win32/windows_sdk.h"' 1
expect "a mention in a comment is no include" src/client/a.cpp '// see platform/sim for the "fakeclient/" host' 0

[ $failures -eq 0 ] && echo "PASS" || exit 1
