#!/usr/bin/env bash
# Installs a built tree into a fresh prefix, makes the prefix read-only, starts
# the installed program offscreen with an empty home folder, and checks that
# it keeps its files in the user's folders and writes nothing beside itself.
# Then packs the same tree as a Debian package and checks its contents, and
# validates the desktop entry and the AppStream file when the validators are
# installed. Usage: scripts/install_check.sh [BUILD_DIR]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "install check: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/kettavolo bin/kettavolo-cli share/kettavolo/all.col share/kettavolo/puzzles.txt \
         share/applications/kettavolo.desktop share/icons/hicolor/scalable/apps/kettavolo.svg \
         share/icons/hicolor/48x48/apps/kettavolo.png share/man/man1/kettavolo-cli.1 \
         share/metainfo/io.github.kettavolo.Kettavolo.metainfo.xml; do
  [ -f "$prefix/$f" ] || fail "missing $f"
done
[ "$("$prefix/bin/kettavolo" --version)" = "$("$prefix/bin/kettavolo-cli" --version | sed 's/-cli//')" ] ||
  fail "the two programs give different versions"

chmod -R a-w "$prefix"
before=$(cd "$prefix" && find . -printf '%p %s %T@\n' | sort)
home=$work/home
mkdir -p "$home" "$work/cwd"
# The program keeps running until it is closed; three seconds are enough to start.
status=0
(cd "$work/cwd" && env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" QT_QPA_PLATFORM=offscreen \
  timeout 3 "$prefix/bin/kettavolo" >"$work/log" 2>&1) || status=$?
[ "$status" -eq 124 ] || { cat "$work/log" >&2; fail "the installed program stopped with $status"; }
after=$(cd "$prefix" && find . -printf '%p %s %T@\n' | sort)
[ "$before" = "$after" ] || fail "the program wrote beside itself: $(diff <(echo "$before") <(echo "$after"))"
[ -z "$(ls -A "$work/cwd")" ] || fail "the program wrote into the directory it was started from"
for f in .config/kettavolo/ketta.cfg .local/share/kettavolo/all.col \
         .local/share/kettavolo/puzzles.txt; do
  [ -f "$home/$f" ] || fail "no $f in the user's folders"
done
grep -q "$home/.local/share/kettavolo/puzzles.txt" "$home/.config/kettavolo/ketta.cfg" ||
  fail "the first configuration does not name the user's copy of the puzzles"
echo "install check: installed program keeps its files in the user's folders"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/kettavolo.desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic \
    "$prefix/share/metainfo/io.github.kettavolo.Kettavolo.metainfo.xml" >/dev/null ||
    appstreamcli validate --no-net "$prefix/share/metainfo/io.github.kettavolo.Kettavolo.metainfo.xml"
fi

if command -v cpack >/dev/null && command -v dpkg-deb >/dev/null; then
  (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null)
  deb=$(ls "$work"/package/kettavolo_*.deb)
  contents=$(dpkg-deb -c "$deb")
  for f in ./usr/bin/kettavolo ./usr/bin/kettavolo-cli ./usr/share/kettavolo/puzzles.txt \
           ./usr/share/applications/kettavolo.desktop ./usr/share/man/man1/kettavolo-cli.1; do
    grep -q " $f" <<<"$contents" || fail "the package lacks $f"
  done
  depends=$(dpkg-deb -f "$deb" Depends)
  grep -q libqt6widgets6 <<<"$depends" || fail "the package does not depend on Qt: $depends"
  echo "install check: package $(basename "$deb") ($(wc -l <<<"$contents") entries), depends: $depends"
fi
