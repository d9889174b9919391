#!/usr/bin/env bash
# The library as an installed package: installs a build of the library into a fresh temporary prefix,
# checks that every installed header compiles on its own as <AolAutomation/...> beside a user's folders of
# the same names (on the Windows tier also after <windows.h>) and none includes <windows.h>, then builds examples/first_program (the program of
# docs/using-the-library.md, which sets no C++ standard of its own) and examples/greeter against the prefix
# alone and runs their tests. On the host it first checks that an install from a build folder where the
# libraries were not built fails, saying so, and leaves the prefix empty.
#   scripts/test_package.sh host  <library-build-dir>   # the simulated desktop, on this machine
#   scripts/test_package.sh win32 <library-build-dir>   # a mingw build of the library; the test under Wine
# Prints CTest's summary line; exits non-zero when any step fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[[ $# -eq 2 && ( $1 == host || $1 == win32 ) ]] || { echo "usage: $0 host|win32 <library-build-dir>" >&2; exit 2; }
kind=$1
build=$(cd "$2" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/aolpackage.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

if [[ $kind == host ]]; then
    # A build folder configured as scripts/run_idle.sh configures build/release (its preset), with nothing built.
    cmake -S "$root" --preset release -B "$work/unbuilt" >"$work/unbuilt.log" 2>&1 ||
        { cat "$work/unbuilt.log" >&2; echo "package: the unbuilt folder does not configure" >&2; exit 1; }
    if cmake --install "$work/unbuilt" --prefix "$work/unbuilt-prefix" >"$work/unbuilt.log" 2>&1; then
        echo "package: an install with no library built succeeded" >&2
        exit 1
    fi
    # CMake folds a long message over lines: read it as one.
    tr -s ' \n' '  ' <"$work/unbuilt.log" |
        grep -q "not built yet: .*libaolroutines.a.* build the library first: cmake --build $work/unbuilt" ||
        { cat "$work/unbuilt.log" >&2; echo "package: an unbuilt install does not say what to build" >&2; exit 1; }
    if [[ -n $(find "$work/unbuilt-prefix" -type f 2>/dev/null) ]]; then
        echo "package: an unbuilt install left files in its prefix" >&2
        exit 1
    fi
    echo "package: an install before the build says what to build and installs nothing"
    # The README's marked build lines on a fresh clone, after its main command.
    bash "$root/tests/apps/readme_commands.sh" "$root" || exit 1
fi

cmake --install "$build" --prefix "$prefix" >"$work/install.log" ||
    { cat "$work/install.log" >&2; echo "package: install failed" >&2; exit 1; }
include=$prefix/include/AolAutomation
# The programs, and on Linux their manual pages and completions (tests/apps/program_docs.sh reads them).
exe=$([[ $kind == win32 ]] && echo .exe || true)
for program in aolctl aolinspect aolidle $([[ $kind == win32 ]] && echo fakeclient || true); do
    [[ -x $prefix/bin/$program$exe ]] || { echo "package: $program$exe not installed" >&2; exit 1; }
    [[ $kind == win32 ]] && continue
    [[ -s $prefix/share/man/man1/$program.1 && -s $prefix/share/bash-completion/completions/$program ]] ||
        { echo "package: $program's manual page or completion not installed" >&2; exit 1; }
done
echo "package: the programs installed${exe:+ (.exe)}"

if [[ $kind == host ]]; then
    cxx=${CXX:-c++}
    greeter_args=(-DCMAKE_PREFIX_PATH="$prefix")
else
    cxx=i686-w64-mingw32-g++-posix
    # The toolchain searches only its own root for packages: name the package's folder instead.
    greeter_args=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/i686-mingw.cmake"
                  -DAolAutomation_DIR="$prefix/lib/cmake/AolAutomation")
fi

# A user's own folders named as the library's (client/, text/, desktop/, ...), each header in them an
# error: an installed header that reached for one of them instead of its own would not compile.
user=$work/user
while IFS= read -r header; do
    rel=${header#"$include"/}
    mkdir -p "$user/$(dirname "$rel")"
    echo "#error the user's own $rel was included" >"$user/$rel"
done < <(find "$include" -name '*.h')

# Each header alone, with the prefix and the user's folders on the include path; on the Windows tier each
# library header again after <windows.h>. A Windows program includes <windows.h> first, whose macros name
# many of the same numbers. The client double's headers (fakeclient/) name an operation CreateWindow, which
# <windows.h> makes a macro: a program that drives the double includes them before it.
# The compiles run side by side, one per processor; each writes its log and its exit status to files of its
# own, read afterwards in the headers' order, so the report is the same however the jobs interleave, and a job
# that left no status (killed, or never started) counts as a failure.
checks=$work/checks
mkdir -p "$checks"
flags="-std=c++20 -fsyntax-only -Wall -Wextra -Werror"
pch=
if [[ $kind == win32 ]]; then
    # <windows.h> precompiled once, with the checks' compiler and flags, in a folder searched before the
    # system's: gcc takes windows.h.gch there in place of the header. -Winvalid-pch makes one that does not
    # fit an error, rather than a silent parse of the header itself.
    pch=$work/pch
    mkdir -p "$pch"
    printf '#include <windows.h>\n' >"$work/windows-pch.h"
    # shellcheck disable=SC2086 # the flags are words
    "$cxx" ${flags/-fsyntax-only/} -x c++-header "$work/windows-pch.h" -o "$pch/windows.h.gch" \
        2>"$work/pch.log" ||
        { echo "package: <windows.h> does not precompile:" >&2; head -20 "$work/pch.log" >&2; exit 1; }
    flags="$flags -Winvalid-pch"
    # The checks after <windows.h> would pass without the precompiled header, only slower: make sure it is used
    # (-H marks a precompiled header it reads with '!').
    printf '#include <windows.h>\n' >"$work/pch-probe.cpp"
    # shellcheck disable=SC2086
    if ! "$cxx" $flags -H -I "$pch" "$work/pch-probe.cpp" 2>"$work/pch-probe.log" ||
        ! grep -q "^! $pch/windows.h.gch\$" "$work/pch-probe.log"; then
        echo "package: the precompiled <windows.h> is not used:" >&2
        head -20 "$work/pch-probe.log" >&2
        exit 1
    fi
fi
# One check: <id> alone|after <header>; its source, log and status are $checks/<id>.*. Run by xargs below.
# shellcheck disable=SC2317
check_header() {
    local src=$checks/$1.cpp status=0
    if [[ $2 == after ]]; then
        printf '#include <windows.h>\n#include <AolAutomation/%s>\n' "$3" >"$src"
    else
        printf '#include <AolAutomation/%s>\n' "$3" >"$src"
    fi
    # shellcheck disable=SC2086
    "$cxx" $flags ${pch:+-I "$pch"} -I "$user" -I "$prefix/include" "$src" 2>"$checks/$1.log" || status=$?
    echo "$status" >"$checks/$1.status.tmp" && mv "$checks/$1.status.tmp" "$checks/$1.status"
    return "$status"
}
export -f check_header

headers=()
while IFS= read -r header; do
    headers+=("${header#"$include"/}")
done < <(find "$include" -name '*.h' | sort)
count=${#headers[@]}
[[ $count -gt 0 ]] || { echo "package: no headers installed" >&2; exit 1; }
# The list of checks, in the order they are reported: each header alone, then after <windows.h>.
jobs=()
for i in "${!headers[@]}"; do
    jobs+=("$i.alone" alone "${headers[$i]}")
    if [[ $kind == win32 && ${headers[$i]} != fakeclient/* ]]; then
        jobs+=("$i.after" after "${headers[$i]}")
    fi
done
# xargs says 123 when a check failed, which the statuses below report; any other status is its own fault.
xargs_status=0
# The checks' settings go to the jobs alone, not to the steps after them.
printf '%s\0' "${jobs[@]}" |
    cxx=$cxx flags=$flags pch=$pch user=$user prefix=$prefix checks=$checks \
        xargs -0 -n 3 -P "$(nproc)" bash -c 'check_header "$@"' check_header || xargs_status=$?
export -fn check_header
failed=0
for ((j = 0; j < ${#jobs[@]}; j += 3)); do
    id=${jobs[j]} rel=${jobs[j + 2]}
    if [[ ${jobs[j + 1]} == alone ]] &&
        grep -Eiq '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]windows\.h[>"]' "$include/$rel"; then
        echo "package: $rel includes <windows.h>" >&2
        failed=1
    fi
    what=$([[ ${jobs[j + 1]} == after ]] && echo "after <windows.h>" || echo "on its own")
    if [[ ! -f $checks/$id.status ]]; then
        echo "package: $rel was not checked $what (its compile left no status)" >&2
        failed=1
    elif [[ $(<"$checks/$id.status") != 0 ]]; then
        echo "package: $rel does not compile $what:" >&2
        head -20 "$checks/$id.log" >&2
        failed=1
    fi
done
if [[ $xargs_status -ne 0 && ( $xargs_status -ne 123 || $failed -eq 0 ) ]]; then
    echo "package: the header checks stopped with status $xargs_status" >&2
    failed=1
fi
[[ $failed -eq 0 ]] || exit 1
if [[ $kind == win32 ]]; then
    echo "package: $count installed headers compile alone, the library's also after <windows.h>"
else
    echo "package: $count installed headers compile alone"
fi

# docs/using-the-library.md shows examples/first_program whole, each file in a block after a
# "<!-- file: NAME -->" line: the page's blocks must be those files, so what the page shows is what is built.
mkdir -p "$work/page"
awk -v dir="$work/page" '
    /^<!-- file: [^ ]+ -->$/ { name = $3; next }
    /^```/ { if (open) { open = 0; name = "" } else if (name != "") { open = 1; out = dir "/" name; printf "" > out }
             next }
    open { print > out }' "$root/docs/using-the-library.md"
diff -r "$root/examples/first_program" "$work/page" >"$work/page.diff" ||
    { cat "$work/page.diff" >&2; echo "package: docs/using-the-library.md and examples/first_program differ" >&2; exit 1; }
echo "package: docs/using-the-library.md shows examples/first_program as it is"

for example in first_program greeter; do
    cmake -S "$root/examples/$example" -B "$work/$example" -G Ninja "${greeter_args[@]}" >"$work/configure.log" ||
        { cat "$work/configure.log" >&2; echo "package: $example does not configure" >&2; exit 1; }
    cmake --build "$work/$example" || { echo "package: $example does not build" >&2; exit 1; }
done
if [[ $kind == win32 ]]; then
    # The first program again with <windows.h> before every file of its own, as a Windows program's sources
    # have it (the greeter's test drives the client double, whose headers go before <windows.h>).
    for example in first_program; do
        cmake -S "$root/examples/$example" -B "$work/$example-windows-h" -G Ninja "${greeter_args[@]}" \
            -DCMAKE_CXX_FLAGS="-include windows.h" >"$work/configure.log" ||
            { cat "$work/configure.log" >&2; echo "package: $example does not configure" >&2; exit 1; }
        cmake --build "$work/$example-windows-h" ||
            { echo "package: $example does not build after <windows.h>" >&2; exit 1; }
    done
    echo "package: the first program builds with <windows.h> included first"
fi
if [[ $kind == win32 ]]; then
    # shellcheck source=wine_env.sh
    source "$root/scripts/wine_env.sh" "$work/greeter" null
fi
status=0
# The first program's test runs on the simulated desktop, which a Windows build of the library has not.
[[ $kind == host ]] && { ctest --test-dir "$work/first_program" --output-on-failure --no-tests=error || status=$?; }
ctest --test-dir "$work/greeter" --output-on-failure --no-tests=error || status=$?
[[ $kind == win32 ]] && { timeout 30 wineserver -w || wineserver -k || true; }
exit $status
