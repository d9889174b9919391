#!/usr/bin/env bash
# Installs what the Windows tier needs (mingw-w64 i686 cross compiler, wine with
# its 32-bit part, Xvfb). Idempotent: does no network work when all is present.
# Usage: install_windows_tier.sh [--screenshot]   (adds imagemagick, xwd, Wine fonts)
set -euo pipefail

want=(g++-mingw-w64-i686 wine wine32:i386 xvfb)
if [[ "${1:-}" == "--screenshot" ]]; then want+=(imagemagick x11-apps fonts-wine); fi

missing=()
for p in "${want[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
tools_ok() {
    command -v i686-w64-mingw32-g++-posix >/dev/null 2>&1 && command -v wine >/dev/null 2>&1
}
if [[ ${#missing[@]} -eq 0 ]] && ! tools_ok; then missing=(g++-mingw-w64-i686-posix wine); fi
if [[ ${#missing[@]} -eq 0 ]]; then
    echo "windows tier: all packages present"
    exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
    echo "windows tier: must run as root to install: ${missing[*]}" >&2
    exit 1
fi
if ! command -v apt-get >/dev/null 2>&1; then
    echo "windows tier: apt-get not found; cannot install: ${missing[*]}" >&2
    exit 1
fi

echo "windows tier: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
fi
apt-get update -q || { echo "windows tier: apt-get update failed" >&2; exit 1; }
apt-get install -y -q --no-install-recommends "${missing[@]}" ||
    { echo "windows tier: apt-get install failed for: ${missing[*]}" >&2; exit 1; }

tools_ok || { echo "windows tier: compiler or wine still missing after install" >&2; exit 1; }
echo "windows tier: installed"
