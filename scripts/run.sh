#!/usr/bin/env bash
# Installs what is missing, builds the program and the batch tool (not the
# tests and benchmarks, which scripts/test.sh builds) and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=${KETTA_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S . -B build -DKETTA_WERROR=ON >/dev/null
cmake --build build -j "$jobs" --target kettavolo kettavolo-cli ketta_data
exec build/bin/kettavolo "$@"
