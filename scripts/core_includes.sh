#!/usr/bin/env bash
# Fails when a file of the core library includes a Qt header or a header from
# one of the GUI folders. The core is shared with the command-line tool, the
# tests and the fuzz targets, none of which link Qt, so a stray include there
# would only show up later as a build failure somewhere else, or not at all
# when the included GUI header happens to need nothing from Qt.
# Usage: scripts/core_includes.sh   (from anywhere; checks this checkout)
set -euo pipefail
cd "$(dirname "$0")/.."

core_dirs=(src/puzzle src/solver src/generator src/config)
gui_dirs='board|commands|print|editor|settings|widgets|help|app'

# shellcheck source=scripts/include_lines.sh
source scripts/include_lines.sh

existing=()
for d in "${core_dirs[@]}"; do [ -d "$d" ] && existing+=("$d"); done
[ ${#existing[@]} -eq 0 ] && { echo "core include rule: no core folder found" >&2; exit 1; }

faults=0
while IFS=$'\t' read -r file line quote name target; do
  shown="$quote$name$([ "$quote" = '<' ] && echo '>' || echo '"')"
  if [[ $name =~ ^(Q|qt) ]]; then
    echo "$file:$line: the core must not include the Qt header $shown" >&2
    faults=$((faults + 1))
    continue
  fi
  if [[ $target =~ ^($gui_dirs)/ ]]; then
    echo "$file:$line: the core must not include $shown from the GUI folder src/${target%%/*}/" >&2
    faults=$((faults + 1))
  fi
done < <(include_lines "${existing[@]}")

if [ "$faults" -gt 0 ]; then
  echo "core include rule: $faults forbidden include(s); ${core_dirs[*]} are standard C++ only" >&2
  exit 1
fi
echo "core include rule: ok (${existing[*]})"
