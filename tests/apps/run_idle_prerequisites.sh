#!/usr/bin/env bash
# run_idle.sh on a machine that has only what the program needs: a copy of the scripts in a fresh tree,
# with dpkg answering for the program's packages alone, apt-get refusing to be called, and cmake standing
# in for the build (it records what it was asked and makes a program that says it ran). The first start
# and a later one must both reach the program; the suite's own prerequisites must still be found missing.
# Usage: run_idle_prerequisites.sh REPO_ROOT
set -uo pipefail
repo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $1"
    [ -n "${2:-}" ] && sed 's/^/  | /' "$2"
    failures=$((failures + 1))
}

mkdir -p "$work/tree/scripts" "$work/bin"
cp "$repo/scripts/run_idle.sh" "$repo/scripts/install_prerequisites.sh" "$work/tree/scripts/"
cat >"$work/bin/dpkg" <<'END'
#!/usr/bin/env bash
# Knows the program's packages and nothing else.
[ "$1" = -s ] || exit 2
case $2 in cmake | ninja-build | g++ | libncurses-dev) exit 0 ;; *) exit 1 ;; esac
END
cat >"$work/bin/apt-get" <<END
#!/usr/bin/env bash
echo "apt-get \$*" >>"$work/apt.log"
exit 1
END
cat >"$work/bin/cmake" <<END
#!/usr/bin/env bash
echo "cmake \$*" >>"$work/cmake.log"
if [ "\$1" = --build ]; then
    mkdir -p "\$2/apps/aolidle"
    printf '#!/usr/bin/env bash\necho "program ran: \$*"\n' >"\$2/apps/aolidle/aolidle"
    chmod +x "\$2/apps/aolidle/aolidle"
fi
END
chmod +x "$work/bin/"*
run() { PATH="$work/bin:$PATH" bash "$work/tree/scripts/run_idle.sh" "$@"; }

# ---- the first start: only the program's prerequisites are checked, and the program runs ----
run --plain >"$work/first.out" 2>"$work/first.err"
status=$?
[ $status -eq 0 ] || fail "the first start ended with status $status" "$work/first.err"
grep -qx 'program ran: --plain' "$work/first.out" || fail "the first start did not run the program" "$work/first.out"
grep -q 'prerequisites (program): all present' "$work/first.err" ||
    fail "the first start did not find the program's prerequisites present" "$work/first.err"
[ ! -e "$work/apt.log" ] || fail "the first start called apt-get" "$work/apt.log"
grep -q -- '--build .*/build/release --target aolidle' "$work/cmake.log" ||
    fail "the first start did not build the program in build/release" "$work/cmake.log"

# ---- a later start: quiet, and the program runs ----
run --plain >"$work/later.out" 2>"$work/later.err"
status=$?
[ $status -eq 0 ] || fail "a later start ended with status $status" "$work/later.err"
grep -qx 'program ran: --plain' "$work/later.out" || fail "a later start did not run the program" "$work/later.out"
[ ! -s "$work/later.err" ] || fail "a later start was not quiet" "$work/later.err"

# ---- the suite's prerequisites are another matter: clang and Doxygen are missing here ----
PATH="$work/bin:$PATH" bash "$work/tree/scripts/install_prerequisites.sh" all --check >/dev/null 2>"$work/all.err"
status=$?
[ $status -ne 0 ] || fail "the suite's prerequisites were found present with only the program's installed"
grep -q 'missing .*clang.*doxygen' "$work/all.err" || fail "the suite's check did not name clang and doxygen" "$work/all.err"
[ ! -e "$work/apt.log" ] || fail "a check installed something" "$work/apt.log"

[ $failures -eq 0 ] && echo "run_idle prerequisites: all checks passed"
exit $((failures > 0))
