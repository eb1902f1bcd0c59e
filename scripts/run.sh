#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
if [ -x build/bin/kettavolo ]; then
  exec build/bin/kettavolo "$@"
else
  exec build/bin/kettavolo-cli --help
fi
