#!/usr/bin/env bash
# Configures and builds build/ (warnings are errors). Extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${KETTA_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S . -B build -DKETTA_WERROR=ON "$@" >/dev/null
cmake --build build -j "$jobs"
