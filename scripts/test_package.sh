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

# Each header alone, with the prefix and the user's folders on the include path.
bad=0
count=0
while IFS= read -r header; do
    rel=${header#"$include"/}
    count=$((count + 1))
    if grep -Eiq '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]windows\.h[>"]' "$header"; then
        echo "package: $rel includes <windows.h>" >&2
        bad=1
    fi
    printf '#include <AolAutomation/%s>\n' "$rel" >"$work/one.cpp"
    "$cxx" -std=c++20 -fsyntax-only -Wall -Wextra -Werror -I "$user" -I "$prefix/include" "$work/one.cpp" \
        2>"$work/one.log" ||
        { echo "package: $rel does not compile on its own:" >&2; head -20 "$work/one.log" >&2; bad=1; }
    # A Windows program includes <windows.h> first, whose macros name many of the same numbers. The client
    # double's headers (fakeclient/) name an operation CreateWindow, which <windows.h> makes a macro: a
    # program that drives the double includes them before it.
    if [[ $kind == win32 && $rel != fakeclient/* ]]; then
        printf '#include <windows.h>\n#include <AolAutomation/%s>\n' "$rel" >"$work/after.cpp"
        "$cxx" -std=c++20 -fsyntax-only -Wall -Wextra -Werror -I "$user" -I "$prefix/include" "$work/after.cpp" \
            2>"$work/after.log" ||
            { echo "package: $rel does not compile after <windows.h>:" >&2; head -20 "$work/after.log" >&2; bad=1; }
    fi
done < <(find "$include" -name '*.h' | sort)
[[ $count -gt 0 ]] || { echo "package: no headers installed" >&2; exit 1; }
[[ $bad -eq 0 ]] || exit 1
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
