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
    mkdir -p "$work/tree/src/client" "$work/tree/platform/sim" "$work/tree/platform/tui" \
        "$work/tree/platform/simforms" "$work/tree/apps/aolidle"
    printf '#include "client/window_system.h"\n#include <string>\n' >"$work/tree/src/client/a.cpp"
    printf '#include "platform/sim/sim_desktop.h"\n' >"$work/tree/platform/tui/b.h"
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
expect "the library includes a platform" src/client/a.cpp '#include "platform/sim/sim_desktop.h"' 1
expect "the library includes the client double" src/chat/f.h '  #  include "fakeclient/model/scenario.h"' 1
expect "the library includes a program" src/client/a.cpp '#include "apps/aolidle/plain_view.h"' 1
expect "the library includes windows.h" src/client/a.cpp '#include <windows.h>' 1
expect "a platform includes the client double" platform/tui/b.h '#include "fakeclient/model/client_model.h"' 1
expect "a platform includes a program" platform/win32/g.cpp '#include "apps/aolidle/main.h"' 1
expect "the simulated desktop includes the front-end" platform/sim/h.cpp '#include "frontend/form1.h"' 1
expect "the simulated desktop includes its forms engine" platform/sim/h.cpp '#include "platform/simforms/sim_forms_engine.h"' 1
expect "a forms engine may include the front-end" platform/tui/b.h '#include "frontend/form1.h"' 0
expect "a mention in a comment is no include" src/client/a.cpp '// see platform/sim for the "fakeclient/" host' 0

[ $failures -eq 0 ] && echo "PASS" || exit 1
