#!/usr/bin/env bash
# Installs what a part of the work needs, from Debian's packages, when it is missing.
#   install_prerequisites.sh program   the idle announcer and the inspector (scripts/run_idle.sh)
#   install_prerequisites.sh [all]     the whole test suite: the program's, the second compiler and its
#                                      sanitizer runtime, clang-format, GoogleTest, Google Benchmark, tmux,
#                                      Doxygen and Python for the API reference
#   install_prerequisites.sh browser   the headless browser that photographs the API reference's front page
# With --check it installs nothing: it names what is missing and fails.
set -euo pipefail

part=all
check=0
for arg in "$@"; do
    case $arg in
        program | all | browser) part=$arg ;;
        --check) check=1 ;;
        *) echo "usage: $0 [program|all|browser] [--check]" >&2; exit 2 ;;
    esac
done

program=(cmake ninja-build g++ libncurses-dev)
case $part in
    program) wanted=("${program[@]}") ;;
    all) wanted=("${program[@]}" clang libclang-rt-14-dev clang-format libgtest-dev libgmock-dev libbenchmark-dev
                 tmux doxygen python3) ;;
    browser) wanted=(chromium) ;;
esac

need=()
have_pkg() { dpkg -s "$1" >/dev/null 2>&1; }
for pkg in "${wanted[@]}"; do
    have_pkg "$pkg" || need+=("$pkg")
done

if [ ${#need[@]} -eq 0 ]; then
    echo "prerequisites ($part): all present"
    exit 0
fi
if [ $check -eq 1 ] || [ "$(id -u)" -ne 0 ]; then
    echo "prerequisites ($part): missing ${need[*]}; install them (as root: apt-get install ${need[*]})" >&2
    exit 1
fi
echo "prerequisites ($part): installing ${need[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${need[@]}" >/dev/null
