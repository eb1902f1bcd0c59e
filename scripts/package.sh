#!/usr/bin/env bash
# Builds the Debian package of the program in build-package/ and prints its
# path. Usage: scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh dpkg-dev >/dev/null
jobs=${KETTA_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DKETTA_BENCH=OFF >/dev/null
cmake --build build-package -j "$jobs" --target kettavolo kettavolo-cli ketta_data >/dev/null
(cd build-package && cpack -G DEB >/dev/null)
ls "$PWD"/build-package/kettavolo_*.deb
