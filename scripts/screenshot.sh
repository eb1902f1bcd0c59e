#!/usr/bin/env bash
# Starts the program under Xvfb with a fresh program folder, waits for its
# window, saves a PNG of the screen and stops what it started.
# Usage: [SHOT_SCHEME=name.col] scripts/screenshot.sh [FILE.png] [PUZZLE_FILE [N]]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-screenshot.png}")
puzzles=${2:-}
number=${3:-1}
scripts/deps.sh xvfb x11-utils x11-apps imagemagick >/dev/null
scripts/build.sh >/dev/null

app=$(mktemp -d)
cp -r build/bin/. "$app/"
if [ -n "$puzzles" ]; then
  cp "$puzzles" "$app/shot.txt"
  printf '%s\r\n %s  0  250  12  1315860  16777215  128  12632256  1  0 \r\n%s\r\n' \
    "${SHOT_SCHEME:-xp.col}" "$number" "$app/shot.txt" > "$app/ketta.cfg"
fi

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
prog_pid=
cleanup() {
  [ -n "$prog_pid" ] && kill "$prog_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$app"
}
trap cleanup EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

(cd "$app" && DISPLAY=$display QT_QPA_PLATFORM=xcb exec ./kettavolo >/dev/null 2>&1) &
prog_pid=$!
for _ in $(seq 100); do
  if DISPLAY=$display xwininfo -root -tree 2>/dev/null | grep -q '"Kettavolo'; then break; fi
  sleep 0.1
done
sleep "${SHOT_DELAY:-1}"
DISPLAY=$display xwd -root -silent | convert xwd:- "$out"
echo "$out"
