#!/usr/bin/env bash
# The library as an installed package: installs a build of the library into a fresh temporary prefix,
# checks that every installed header compiles on its own and none includes <windows.h>, then builds
# examples/greeter against the prefix alone and runs its test.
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

cmake --install "$build" --prefix "$prefix" >"$work/install.log" ||
    { cat "$work/install.log" >&2; echo "package: install failed" >&2; exit 1; }
include=$prefix/include/AolAutomation

if [[ $kind == host ]]; then
    cxx=${CXX:-c++}
    greeter_args=(-DCMAKE_PREFIX_PATH="$prefix")
else
    cxx=i686-w64-mingw32-g++-posix
    # The toolchain searches only its own root for packages: name the package's folder instead.
    greeter_args=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/i686-mingw.cmake"
                  -DAolAutomation_DIR="$prefix/lib/cmake/AolAutomation")
fi

# Each header alone, with nothing but the prefix on the include path.
bad=0
count=0
while IFS= read -r header; do
    rel=${header#"$include"/}
    count=$((count + 1))
    if grep -Eiq '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]windows\.h[>"]' "$header"; then
        echo "package: $rel includes <windows.h>" >&2
        bad=1
    fi
    printf '#include "%s"\n' "$rel" >"$work/one.cpp"
    "$cxx" -std=c++20 -fsyntax-only -Wall -Wextra -Werror -I "$include" "$work/one.cpp" 2>"$work/one.log" ||
        { echo "package: $rel does not compile on its own:" >&2; head -20 "$work/one.log" >&2; bad=1; }
done < <(find "$include" -name '*.h' | sort)
[[ $count -gt 0 ]] || { echo "package: no headers installed" >&2; exit 1; }
[[ $bad -eq 0 ]] || exit 1
echo "package: $count installed headers compile alone"

cmake -S "$root/examples/greeter" -B "$work/greeter" -G Ninja "${greeter_args[@]}" >"$work/configure.log" ||
    { cat "$work/configure.log" >&2; echo "package: the greeter does not configure" >&2; exit 1; }
cmake --build "$work/greeter" || { echo "package: the greeter does not build" >&2; exit 1; }
if [[ $kind == win32 ]]; then
    # shellcheck source=wine_env.sh
    source "$root/scripts/wine_env.sh" "$work/greeter" null
fi
status=0
ctest --test-dir "$work/greeter" --output-on-failure --no-tests=error || status=$?
[[ $kind == win32 ]] && { timeout 30 wineserver -w || wineserver -k || true; }
exit $status
