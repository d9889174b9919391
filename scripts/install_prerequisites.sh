#!/usr/bin/env bash
# Installs what the Linux build and its tests need, from Debian's packages, when it is missing.
set -euo pipefail

need=()
have_pkg() { dpkg -s "$1" >/dev/null 2>&1; }
for pkg in cmake ninja-build g++ clang libclang-rt-14-dev clang-format libgtest-dev libgmock-dev libbenchmark-dev \
    libncurses-dev tmux doxygen python3; do
    have_pkg "$pkg" || need+=("$pkg")
done

if [ ${#need[@]} -eq 0 ]; then
    echo "prerequisites: all present"
    exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "prerequisites: missing ${need[*]}; install them (as root: apt-get install ${need[*]})" >&2
    exit 1
fi
echo "prerequisites: installing ${need[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${need[@]}" >/dev/null
