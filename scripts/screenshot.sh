#!/usr/bin/env bash
# Starts the program under Xvfb with a fresh program folder, waits for its
# window, saves a PNG of the screen and stops what it started.
# Usage: [SHOT_SCHEME=name.col] [SHOT_ALLCOL=file|none] scripts/screenshot.sh [FILE.png] [PUZZLE_FILE [N]]
# The folder holds only the program and the files it ships with: no ketta.cfg,
# solution or work file of an earlier run, so a picture shows a first start.
# SHOT_ALLCOL puts another scheme file in place of all.col, or none at all;
# SHOT_ENTER=n presses Enter n times before the picture (needs xdotool).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-screenshot.png}")
puzzles=${2:-}
number=${3:-1}
scripts/deps.sh xvfb x11-utils x11-apps imagemagick xdotool >/dev/null
scripts/build.sh >/dev/null

app=$(mktemp -d)
cp build/bin/kettavolo "$app/"
cp -r data/. "$app/"
case "${SHOT_ALLCOL:-}" in
  "") ;;
  none) rm -f "$app/all.col" ;;
  *) cp "$SHOT_ALLCOL" "$app/all.col" ;;
esac
# The configuration a first run writes, with the scheme and puzzle asked for,
# so the picture shows the window rather than the first run's notice.
shown=$app/puzzles.txt
if [ -n "$puzzles" ]; then
  cp "$puzzles" "$app/shot.txt"
  shown=$app/shot.txt
fi
printf '%s\r\n %s  0  250  12  1315860  16777215  128  12632256  2  0 \r\n%s\r\n' \
  "${SHOT_SCHEME:-xp.col}" "$number" "$shown" > "$app/ketta.cfg"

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
# SHOT_ENTER=n answers n message boxes (start-up notices) with Enter first.
for _ in $(seq "${SHOT_ENTER:-0}"); do
  DISPLAY=$display xdotool key Return
  sleep 0.5
done
DISPLAY=$display xwd -root -silent | convert xwd:- "$out"
echo "$out"
