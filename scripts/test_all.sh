#!/usr/bin/env bash
# The whole test suite: the source layout check (clang-format), the include arrows, the simulated tier with
# warnings as errors, the same with the address and undefined-behaviour sanitizers, built by GCC and again by
# clang (whose tests include short libFuzzer runs, tests/fuzz), the Windows tier under Wine when it can be had (it installs its tools the first time: see the
# README), the library as an installed package, and its API reference. WINDOWS_TIER_SKIP=1 leaves the
# Windows tier out, install and all. Each build is a preset of CMakePresets.json, in build/<preset>.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The presets are read from the current folder.
cd "$root"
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

run_tier() {  # name, preset (configure, build and test presets of one name, building in build/<preset>)
    local name=$1 preset=$2 dir=$out/$2
    echo "=== $name ==="
    # Called under ||, where set -e does not hold: each step's failure is the tier's failure.
    local started=$SECONDS configured built cpu0 cpu1
    cpu0=$(cpu_now)
    cmake --preset "$preset" >/dev/null || { echo "$name: configuring failed" >&2; return 1; }
    configured=$SECONDS
    cmake --build --preset "$preset" -j"$jobs" || { echo "$name: building failed" >&2; return 1; }
    built=$SECONDS
    cpu1=$(cpu_now)
    local status=0
    ctest --preset "$preset" -j"$jobs" 2>&1 | tee "$dir/ctest.log" || status=$?
    tally "$dir/ctest.log"
    times+=("$name: configure $((configured - started)) s, build $((built - configured)) s, test $((SECONDS - built)) s;\
 processor: build $((cpu1 - cpu0)) s, test $(($(cpu_now) - cpu1)) s")
    return $status
}
# Each step's time, said at the end, so a slow run shows where its time went: wall time, and the processor
# time of everything it ran (what a machine with fewer cores pays).
times=()
cpu_now() {  # processor seconds of the finished children of the script's shell (user + system)
    awk '{ printf "%d", ($16 + $17) / ticks }' ticks="$(getconf CLK_TCK)" "/proc/$$/stat"
}
timed() {  # name, then the command
    local name=$1 started=$SECONDS status=0 cpu0
    cpu0=$(cpu_now)
    shift
    "$@" || status=$?
    times+=("$name: $((SECONDS - started)) s; processor $(($(cpu_now) - cpu0)) s")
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
echo "=== include arrows ==="
bash "$root/scripts/check_include_arrows.sh" "$root" || status=1
run_tier "simulated tier" werror || status=1
run_tier "simulated tier, sanitizers" sanitize || status=1
# A second compiler: its own warnings as errors, and its undefined-behaviour checks (clang reports signed
# overflow where GCC's folding hides it).
run_tier "simulated tier, clang with sanitizers" clang || status=1
if [ "${WINDOWS_TIER_SKIP:-0}" = 1 ]; then
    # For those who want only the Linux tiers: no Wine, no cross compiler, nothing installed for them.
    echo "=== Windows tier ==="
    echo "WINDOWS TIER SKIPPED: WINDOWS_TIER_SKIP=1"
else
    echo "=== Windows tier ==="
    wstatus=0
    timed "Windows tier" bash -c 'set -o pipefail; bash "$1/scripts/run_windows_tier.sh" "$2/win32" "$1" 2>&1 | tee "$2/win32.log"' \
        _ "$root" "$out" || wstatus=$?
    [ -d "$out/win32" ] && grep -q 'tests passed' "$out/win32.log" && tally "$out/win32.log"
    [ $wstatus -eq 0 ] || status=1
fi

# The library as an installed package, with the example front-end built on it, on each tier that was built.
echo "=== package ==="
if [ -f "$out/werror/build.ninja" ]; then
    pstatus=0
    timed "package, simulated tier" bash -c 'set -o pipefail; bash "$1/scripts/test_package.sh" host "$2/werror" 2>&1 | tee "$2/package-host.log"' \
        _ "$root" "$out" || pstatus=$?
    tally "$out/package-host.log"
    [ $pstatus -eq 0 ] || status=1
fi
if [ "${WINDOWS_TIER_SKIP:-0}" != 1 ] && [ -f "$out/win32/libaolroutines.a" ]; then
    pstatus=0
    timed "package, Windows tier" bash -c 'set -o pipefail; bash "$1/scripts/test_package.sh" win32 "$2/win32" 2>&1 | tee "$2/package-win32.log"' \
        _ "$root" "$out" || pstatus=$?
    tally "$out/package-win32.log"
    [ $pstatus -eq 0 ] || status=1
fi

# The API reference from the public headers; any warning, an undocumented public routine among them, fails it.
echo "=== API reference ==="
timed "API reference" bash "$root/scripts/build_api_docs.sh" "$out/api" || status=1

echo "=== time ==="
printf '%s\n' "${times[@]}"
echo "all: $SECONDS s, processor $(cpu_now) s (load average now $(cut -d' ' -f1-3 /proc/loadavg))"
echo "suite: $passed passed, $failed failed"
exit $status
