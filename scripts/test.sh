#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine if needed, builds everything, runs every
# test, then the checks of scripts/check.sh (formatting, the core include rule,
# the folder layers, a sanitizer pass of the core and CLI tests, a short run of
# each fuzz target, an install into a read-only prefix).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --checks
scripts/build.sh
jobs=${KETTA_JOBS:-$(nproc 2>/dev/null || echo 2)}
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 600)
scripts/check.sh
