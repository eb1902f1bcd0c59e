#!/usr/bin/env bash
# Builds the Debian package from debian/ with dpkg-buildpackage, in a copy of
# the files git tracks (so nothing built before leaks in, and the results,
# which dpkg-buildpackage puts beside the source folder, stay under
# build-package/), runs lintian on it and prints the package's path.
# Usage: scripts/package.sh        (scripts/deps.sh --package installs the tools)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --package >/dev/null
out=$PWD/build-package
version=$(dpkg-parsechangelog -S Version)
src=$out/kettavolo-$version
rm -rf "$out" && mkdir -p "$src"
git ls-files -z | xargs -0 cp --parents -t "$src"
jobs=${KETTA_JOBS:-$(nproc 2>/dev/null || echo 2)}
(cd "$src" && DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" \
  dpkg-buildpackage -us -uc -b >"$out/build.log" 2>&1) ||
  { tail -40 "$out/build.log" >&2; echo "package: dpkg-buildpackage failed, see $out/build.log" >&2; exit 1; }
deb=$(ls "$out"/kettavolo_"$version"_*.deb)
if command -v lintian >/dev/null; then
  lintian --pedantic --info "$deb" >&2 || true
fi
echo "$deb"
