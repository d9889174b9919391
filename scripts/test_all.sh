#!/usr/bin/env bash
# The whole test suite: the source layout check (clang-format), the include arrows, the simulated tier with
# warnings as errors, the same with the address and undefined-behaviour sanitizers, built by GCC and again by
# clang (whose tests include short libFuzzer runs, tests/fuzz), the Windows tier under Wine when it can be had (it installs its tools the first time: see the
# README), the library as an installed package, and its API reference. WINDOWS_TIER_SKIP=1 leaves the
# Windows tier out, install and all. Each build is a preset of CMakePresets.json, in build/<preset>.
# On a machine of 8 processors or more the work runs as three chains side by side (each build already uses
# every processor, but a chain's tests and waits leave them idle); AOL_SUITE_SIDE_BY_SIDE=0 or 1 says
# otherwise. Each chain's output is in build/suite-<chain>.log, printed whole when the chain ends. The
# Windows tier's tests and its package follow, on their own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The presets are read from the current folder.
cd "$root"
out="$root/build"
jobs=$(nproc)
# Tests side by side: at least four, since many of them mostly wait (on the real clock, on programs they
# start), which leaves a small machine's cores idle at one a core.
test_jobs=$((jobs < 4 ? 4 : jobs))

# What each step found, one file a chain (chains run in subshells, so nothing is kept in variables):
# "<passed> <failed>" lines in .tally, a line a step in .times.
record=$out/suite
mkdir -p "$out"
rm -f "$record"-*.tally "$record"-*.times
chain=main

tally() {  # reads CTest's "N% tests passed, F tests failed out of T" line from a log
    local line t f
    line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -n 1 || true)
    [ -n "$line" ] || return 0
    t=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
    f=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$line")
    echo "$((t - f)) $f" >>"$record-$chain.tally"
}

# Each step's time, said at the end, so a slow run shows where its time went: wall time, and the processor
# time of everything it ran (what a machine with fewer cores pays), read from the shell the chain runs in.
self=$$
cpu_now() {  # processor seconds of the finished children of the chain's shell (user + system)
    awk '{ printf "%d", ($16 + $17) / ticks }' ticks="$(getconf CLK_TCK)" "/proc/$self/stat"
}
said() { echo "$1" >>"$record-$chain.times"; }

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
    ctest --preset "$preset" -j"$test_jobs" 2>&1 | tee "$dir/ctest.log" || status=$?
    tally "$dir/ctest.log"
    said "$name: configure $((configured - started)) s, build $((built - configured)) s, test $((SECONDS - built)) s;\
 processor: build $((cpu1 - cpu0)) s, test $(($(cpu_now) - cpu1)) s"
    return $status
}
timed() {  # name, then the command
    local name=$1 started=$SECONDS status=0 cpu0
    cpu0=$(cpu_now)
    shift
    "$@" || status=$?
    said "$name: $((SECONDS - started)) s; processor $(($(cpu_now) - cpu0)) s"
    return $status
}

package_check() {  # tier name, kind (host or win32), build folder below build/: the installed package
    echo "=== package, $1 ==="
    local status=0
    timed "package, $1" bash -c 'set -o pipefail; bash "$1/scripts/test_package.sh" "$3" "$2/$4" 2>&1 | tee "$2/package-$3.log"' \
        _ "$root" "$out" "$2" "$3" || status=1
    tally "$out/package-$2.log"
    return $status
}

# The chains. Each returns non-zero when any of its steps failed, and runs every step regardless.
chain_gcc() {  # the simulated tier, then the package built from it
    local status=0
    run_tier "simulated tier" werror || status=1
    # The library as an installed package, with the example front-end built on it.
    if [ -f "$out/werror/build.ninja" ]; then
        package_check "simulated tier" host werror || status=1
    fi
    return $status
}
chain_sanitizers() {  # the sanitizer builds, by GCC and by clang
    local status=0
    run_tier "simulated tier, sanitizers" sanitize || status=1
    # A second compiler: its own warnings as errors, and its undefined-behaviour checks (clang reports signed
    # overflow where GCC's folding hides it).
    run_tier "simulated tier, clang with sanitizers" clang || status=1
    return $status
}
chain_windows_build() {  # the Windows tier's build (its tests wait for a quieter machine), the API reference
    local status=0
    if [ "${WINDOWS_TIER_SKIP:-0}" != 1 ]; then
        echo "=== Windows tier, build ==="
        timed "Windows tier, build" bash -c 'set -o pipefail; WINDOWS_TIER_BUILD_ONLY=1 bash "$1/scripts/run_windows_tier.sh" "$2/win32" "$1" 2>&1 | tee "$2/win32-build.log"' \
            _ "$root" "$out" || status=1
    fi
    # The API reference from the public headers; any warning, an undocumented public routine among them,
    # fails it.
    echo "=== API reference ==="
    timed "API reference" bash "$root/scripts/build_api_docs.sh" "$out/api" || status=1
    return $status
}
chain_windows() {  # the Windows tier's tests under Wine, and its package
    local status=0
    if [ "${WINDOWS_TIER_SKIP:-0}" = 1 ]; then
        # For those who want only the Linux tiers: no Wine, no cross compiler, nothing installed for them.
        echo "=== Windows tier ==="
        echo "WINDOWS TIER SKIPPED: WINDOWS_TIER_SKIP=1"
        return 0
    fi
    echo "=== Windows tier ==="
    timed "Windows tier, tests" bash -c 'set -o pipefail; bash "$1/scripts/run_windows_tier.sh" "$2/win32" "$1" 2>&1 | tee "$2/win32.log"' \
        _ "$root" "$out" || status=1
    [ -d "$out/win32" ] && grep -q 'tests passed' "$out/win32.log" && tally "$out/win32.log"
    if [ -f "$out/win32/libaolroutines.a" ]; then
        package_check "Windows tier" win32 win32 || status=1
    fi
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

# The Windows tier's tests come last, on their own: they wait on Wine in real time, which a machine busy
# with three builds can starve.
chains=(gcc sanitizers windows_build)
side_by_side=${AOL_SUITE_SIDE_BY_SIDE:-$([ "$jobs" -ge 8 ] && echo 1 || echo 0)}
if [ "$side_by_side" = 1 ]; then
    echo "=== ${chains[*]}: side by side, each chain's output when it ends (build/suite-CHAIN.log) ==="
    pids=()
    for c in "${chains[@]}"; do
        # The subshell's own children are what its steps count.
        (chain=$c; self=$BASHPID; "chain_$c") >"$out/suite-$c.log" 2>&1 &
        pids+=($!)
    done
    for i in "${!chains[@]}"; do
        wait "${pids[$i]}" || status=1
        cat "$out/suite-${chains[$i]}.log"
    done
else
    for c in "${chains[@]}"; do
        chain=$c
        "chain_$c" || status=1
    done
fi
chain=windows
chain_windows || status=1
chains+=(windows)

echo "=== time ==="
passed=0
failed=0
for c in "${chains[@]}"; do
    [ -f "$record-$c.times" ] && cat "$record-$c.times"
    [ -f "$record-$c.tally" ] || continue
    while read -r p f; do
        passed=$((passed + p))
        failed=$((failed + f))
    done <"$record-$c.tally"
done
echo "all: $SECONDS s, processor $(self=$$; cpu_now) s (load average now $(cut -d' ' -f1-3 /proc/loadavg))"
echo "suite: $passed passed, $failed failed"
exit $status
