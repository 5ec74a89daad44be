#!/usr/bin/env bash
# Builds the Debian package zandorik_<version>_<arch>.deb from a clean build: the
# project's files are copied into a scratch folder with packaging/debian/ as its debian/,
# built there with dpkg-buildpackage, and the package is checked with lintian, which
# must report no error.
#
#   scripts/package.sh [OUTPUT_DIR]     (default: the project's folder)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out=$(mkdir -p "${1:-$root}" && cd "${1:-$root}" && pwd)

bash scripts/install-deps.sh play package

version=$(sed -n 's/^project(zandorik VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
changelog_version=$(dpkg-parsechangelog -l packaging/debian/changelog -S Version)
if [ "$version" != "$changelog_version" ]; then
  echo "package.sh: the project is version $version, packaging/debian/changelog's newest" \
       "entry $changelog_version: add an entry for $version" >&2
  exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
src="$scratch/zandorik-$version"
mkdir "$src"
# What the repository holds (with changes not yet committed), never a build folder.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
    [ -e "$f" ] && printf '%s\0' "$f"
  done | xargs -0 cp --parents -t "$src"
else
  tar -C "$root" --exclude='./build*' --exclude='./.git' --exclude='./*.deb' -cf - . |
    tar -C "$src" -xf -
fi
rm -rf "$src/debian"
cp -r packaging/debian "$src/debian"

export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)}"
(cd "$src" && dpkg-buildpackage -b -us -uc >"$scratch/build.log" 2>&1) || {
  tail -n 40 "$scratch/build.log" >&2
  echo "package.sh: dpkg-buildpackage failed" >&2
  exit 1
}
deb="zandorik_${version}_$(dpkg --print-architecture).deb"
mv "$scratch/$deb" "$out/$deb"
echo "Built $out/$deb"

echo "lintian:"
lintian --fail-on error "$out/$deb"
