#!/usr/bin/env bash
# The whole test suite: the source layout check (clang-format), the simulated tier with warnings as errors,
# the same with the address and undefined-behaviour sanitizers, built by GCC and again by clang, and the
# Windows tier under Wine when it can be had.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build"
jobs=$(nproc)
passed=0
failed=0

tally() {  # reads CTest's "N% tests passed, F tests failed out of T" line from a log
    local line t f
    line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -n 1 || true)
    [ -n "$line" ] || return 0
    t=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
    f=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$line")
    passed=$((passed + t - f))
    failed=$((failed + f))
}

run_tier() {  # name, build folder, cmake options...
    local name=$1 dir=$2
    shift 2
    echo "=== $name ==="
    # Called under ||, where set -e does not hold: each step's failure is the tier's failure.
    cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null || { echo "$name: configuring failed" >&2; return 1; }
    cmake --build "$dir" -j"$jobs" || { echo "$name: building failed" >&2; return 1; }
    local status=0
    ctest --test-dir "$dir" -j"$jobs" --output-on-failure --no-tests=error --timeout 300 2>&1 |
        tee "$dir/ctest.log" || status=$?
    tally "$dir/ctest.log"
    return $status
}

status=0
echo "=== clang-format ==="
# Every C and C++ file of the tree as the repo's .clang-format lays it out; build folders are not sources.
if ! find "$root" \( -path "$root/build" -o -path "$root/.git" \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0 | xargs -0 clang-format --dry-run --Werror; then
    echo "clang-format: files above differ from the repo's layout (clang-format -i fixes them)" >&2
    status=1
fi
run_tier "simulated tier" "$out/werror" -DCMAKE_BUILD_TYPE=Debug -DAOL_WERROR=ON || status=1
run_tier "simulated tier, sanitizers" "$out/sanitize" -DCMAKE_BUILD_TYPE=Debug -DAOL_WERROR=ON -DAOL_SANITIZE=ON \
    -DAOL_BUILD_BENCH=OFF || status=1
# A second compiler: its own warnings as errors, and its undefined-behaviour checks (clang reports signed
# overflow where GCC's folding hides it).
run_tier "simulated tier, clang with sanitizers" "$out/clang" -DCMAKE_BUILD_TYPE=Debug -DAOL_WERROR=ON \
    -DAOL_SANITIZE=ON -DAOL_BUILD_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++ || status=1
if [ -f "$root/scripts/run_windows_tier.sh" ]; then
    echo "=== Windows tier ==="
    wstatus=0
    bash "$root/scripts/run_windows_tier.sh" "$out/win32" "$root" 2>&1 | tee "$out/win32.log" || wstatus=$?
    [ -d "$out/win32" ] && grep -q 'tests passed' "$out/win32.log" && tally "$out/win32.log"
    [ $wstatus -eq 0 ] || status=1
fi

echo "suite: $passed passed, $failed failed"
exit $status
