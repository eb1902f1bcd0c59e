#!/usr/bin/env bash
# Installs a built tree into a fresh prefix, makes the prefix read-only, starts
# the installed program offscreen with an empty home folder, and checks that
# it keeps its files in the user's folders and writes nothing beside itself.
# Validates the desktop entry, the AppStream file and the type of collection
# files when the validators are installed. Then, when debhelper is installed,
# builds the Debian package (scripts/package.sh), checks its contents and its
# lintian report (no error, no warning), and runs the same start-up check on
# the unpacked package, whose programs stand in /usr/games.
# Usage: scripts/install_check.sh [BUILD_DIR]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "install check: $*" >&2; exit 1; }
app_id=io.github.kettavolo.kettavolo

# Starts the program in PREFIX/BINDIR with an empty home and checks where its
# files went.
check_start() {
  local prefix=$1 bindir=$2 name=$3
  [ "$("$prefix/$bindir/kettavolo" --version)" = \
    "$("$prefix/$bindir/kettavolo-cli" --version | sed 's/-cli//')" ] ||
    fail "$name: the two programs give different versions"
  chmod -R a-w "$prefix"
  local before after home=$work/$name-home cwd=$work/$name-cwd status=0
  before=$(cd "$prefix" && find . -printf '%p %s %T@\n' | sort)
  mkdir -p "$home" "$cwd"
  # The program keeps running until it is closed; three seconds are enough to start.
  (cd "$cwd" && env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$home" \
    QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/$bindir/kettavolo" >"$work/log" 2>&1) ||
    status=$?
  [ "$status" -eq 124 ] || { cat "$work/log" >&2; fail "$name: the program stopped with $status"; }
  after=$(cd "$prefix" && find . -printf '%p %s %T@\n' | sort)
  [ "$before" = "$after" ] ||
    fail "$name: the program wrote beside itself: $(diff <(echo "$before") <(echo "$after"))"
  [ -z "$(ls -A "$cwd")" ] || fail "$name: the program wrote into the directory it was started from"
  local f
  for f in .config/kettavolo/ketta.cfg .local/share/kettavolo/all.col \
           .local/share/kettavolo/puzzles.txt; do
    [ -f "$home/$f" ] || fail "$name: no $f in the user's folders"
  done
  [ -d "$home/.cache/kettavolo" ] || fail "$name: no work folder in the user's cache folder"
  grep -q "$home/.local/share/kettavolo/puzzles.txt" "$home/.config/kettavolo/ketta.cfg" ||
    fail "$name: the first configuration does not name the user's copy of the puzzles"
  echo "install check: $name: the installed program keeps its files in the user's folders"
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/kettavolo bin/kettavolo-cli share/kettavolo/all.col share/kettavolo/puzzles.txt \
         share/applications/$app_id.desktop share/icons/hicolor/scalable/apps/kettavolo.svg \
         share/icons/hicolor/48x48/apps/kettavolo.png share/man/man1/kettavolo-cli.1 \
         share/metainfo/$app_id.metainfo.xml share/mime/packages/kettavolo.xml; do
  [ -f "$prefix/$f" ] || fail "missing $f"
done
check_start "$prefix" bin cmake-install

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$app_id.desktop"
fi
if command -v appstreamcli >/dev/null; then
  # With the network checks: the file names no address, so none can be unreachable.
  appstreamcli validate --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    appstreamcli validate --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml"
fi
if command -v update-mime-database >/dev/null; then
  mime=$work/mime
  mkdir -p "$mime/packages"
  cp "$prefix/share/mime/packages/kettavolo.xml" "$mime/packages/"
  update-mime-database "$mime" >/dev/null 2>&1 || fail "update-mime-database refuses kettavolo.xml"
  grep -q "application/x-kettavolo-collection:\*\.ktv" "$mime/globs2" ||
    fail "the MIME database gives *.ktv no type"
  grep -q "application/x-kettavolo-collection;" "$prefix/share/applications/$app_id.desktop" ||
    fail "the desktop entry does not open collection files"
  echo "install check: *.ktv is application/x-kettavolo-collection, opened by the desktop entry"
fi

if command -v dh >/dev/null && command -v dpkg-buildpackage >/dev/null; then
  deb=$(scripts/package.sh 2>"$work/lintian")
  contents=$(dpkg-deb -c "$deb")
  for f in ./usr/games/kettavolo ./usr/games/kettavolo-cli ./usr/share/kettavolo/puzzles.txt \
           ./usr/share/applications/$app_id.desktop ./usr/share/mime/packages/kettavolo.xml \
           ./usr/share/man/man6/kettavolo.6.gz ./usr/share/doc/kettavolo/copyright; do
    grep -q " $f" <<<"$contents" || fail "the package lacks $f"
  done
  depends=$(dpkg-deb -f "$deb" Depends)
  grep -q libqt6widgets6 <<<"$depends" || fail "the package does not depend on Qt: $depends"
  if grep -E '^[EW]: ' "$work/lintian" >&2; then fail "lintian reports errors or warnings"; fi
  echo "install check: package $(basename "$deb") ($(wc -l <<<"$contents") entries), depends: $depends"
  echo "install check: lintian: no error, no warning ($(grep -cE "^[IPX]: " "$work/lintian" || true) other tags)"
  unpacked=$work/unpacked
  dpkg-deb -x "$deb" "$unpacked"
  grep -qx "Exec=/usr/games/kettavolo %f" "$unpacked/usr/share/applications/$app_id.desktop" ||
    fail "the package's desktop entry does not start /usr/games/kettavolo"
  check_start "$unpacked/usr" games package
fi
