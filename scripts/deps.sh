#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the program need,
# when any of them is missing. --checks adds what scripts/check.sh needs
# (clang-format, clang with its sanitizer and fuzzer runtimes, and the tools
# that pack and validate the Debian package); --package only what
# scripts/package.sh needs to build and check the Debian package (the
# build-dependencies of debian/control, debhelper and lintian).
# Usage: scripts/deps.sh [--checks | --package] [extra packages...]
set -euo pipefail

packaging=(git cmake g++ make qt6-base-dev libgl-dev dpkg-dev debhelper fakeroot lintian
           desktop-file-utils appstream shared-mime-info)
packages=(cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev
          libgl-dev fonts-liberation2)
if [ "${1:-}" = --checks ]; then
  shift
  packages+=(git clang-format clang libclang-rt-14-dev "${packaging[@]}")
elif [ "${1:-}" = --package ]; then
  shift
  packages=("${packaging[@]}")
fi
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
