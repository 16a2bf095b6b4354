#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the tree a Debian
# desktop expects: the program, the menu entry, the AppStream data, the icon
# at every size, the man page and changelog, the pages and pictures; then
# asks a probe copied beside the installed program whether it finds them and
# where exports would go.
# Usage: check-install.sh BUILD_DIR PROBE BINDIR DATADIR
#   (BINDIR and DATADIR relative to the prefix: games share/games/tarnel)
set -euo pipefail
build=$1
probe=$2
bindir=$3
datadir=$4
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
app_id=soft.kelto.Tarnel

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/usr
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" ||
  { cat "$scratch/install.log"; exit 1; }

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
need() { [ -f "$prefix/$1" ] || fail "not installed: $1"; }

# The width and height stored in a PNG's header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }

[ -x "$prefix/$bindir/tarnel" ] || fail "$bindir/tarnel missing or not executable"
need "share/applications/$app_id.desktop"
need "share/metainfo/$app_id.metainfo.xml"
need share/man/man6/tarnel.6.gz
need share/doc/tarnel/copyright
need share/doc/tarnel/changelog.gz

# The version of the top CMakeLists.txt reaches the program, the man page,
# the AppStream data, the changelog and the pages.
version=$(sed -n 's/^project(Tarnel VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
[ -n "$version" ] || fail "no version in CMakeLists.txt"
[ "$(env -u DISPLAY QT_QPA_PLATFORM=xcb "$prefix/$bindir/tarnel" --version)" = "tarnel $version" ] ||
  fail "tarnel --version does not say $version"
man_page=$(zcat "$prefix/share/man/man6/tarnel.6.gz")
grep -q "^\.TH TARNEL 6 .*\"Tarnel $version\"" <<<"$man_page" ||
  fail "the man page is not of version $version"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
  fail "the AppStream data has no release $version"
changelog=$(zcat "$prefix/share/doc/tarnel/changelog.gz")
[[ $changelog == "tarnel ($version) "* ]] || fail "the changelog does not start with $version"
for page in vorak.htm kelto.htm vorak-en.htm kelto-en.htm; do
  grep -q "Tarnel $version" "$prefix/$datadir/$page" || fail "$page does not name version $version"
done
for size in 32 48 64 128 256; do
  icon=share/icons/hicolor/${size}x${size}/apps/tarnel.png
  need "$icon"
  [ -f "$prefix/$icon" ] && [ "$(png_size "$prefix/$icon")" = "${size}x${size}" ] ||
    fail "$icon is not ${size}x${size}"
done

# Every page, every picture the pages show, and every picture of the game.
for page in vorak.htm kelto.htm vorak-en.htm kelto-en.htm; do
  need "$datadir/$page"
  for img in $(grep -o 'src="[^"]*"' "$source_dir/assets/pages/$page" | sed 's/src="\(.*\)"/\1/'); do
    case $img in http*|data:*) ;; *) need "$datadir/$img" ;; esac
  done
done
( cd "$source_dir/assets" && find pictures -name '*.png' ) >"$scratch/pictures.list"
[ -s "$scratch/pictures.list" ] || fail "no pictures in the source tree"
while read -r picture; do need "$datadir/$picture"; done <"$scratch/pictures.list"

# The menu entry and the AppStream data point at what was installed.
grep -qx 'Exec=tarnel' "$prefix/share/applications/$app_id.desktop" || fail "Exec is not tarnel"
grep -qx 'Icon=tarnel' "$prefix/share/applications/$app_id.desktop" || fail "Icon is not tarnel"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
  "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "metainfo launches another desktop id"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop-file-validate"
else
  echo "note: desktop-file-validate not installed, not run"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli validate"
else
  echo "note: appstreamcli not installed, not run"
fi

# The installed program needs no run path: not into the build tree, and
# no custom one either (Debian refuses those).
if command -v readelf >/dev/null && [ -f "$prefix/$bindir/tarnel" ] &&
     readelf -d "$prefix/$bindir/tarnel" | grep -E 'R(UN)?PATH'; then
  fail "$bindir/tarnel keeps a run path"
fi

# The installed copy, run from its folder, finds everything in its data
# folder and sends exports to the documents folder, which it creates.
# Nothing from this machine's own data folders may answer for it.
cp "$probe" "$prefix/$bindir/"
home=$scratch/home
mkdir -p "$home"
answers=$(env -i PATH="$PATH" HOME="$home" XDG_DATA_HOME="$home/.local/share" \
  XDG_DATA_DIRS="$scratch/no-data" XDG_CONFIG_HOME="$home/.config" \
  "$prefix/$bindir/$(basename "$probe")") || { echo "$answers"; fail "the probe misses files"; }
echo "$answers"
while IFS='=' read -r key value; do
  case $key in
    exports) [ "$value" = "$home/Documents" ] || fail "exports go to $value" ;;
    exports-elsewhere) [ "$value" = yes ] || fail "the player would not be told where exports went" ;;
    first-export) [ "$value" = "$home/Documents/P2612001200.txt" ] || fail "the export went to $value" ;;
    first-notice) [ "$value" = yes ] || fail "no notice at the first export elsewhere" ;;
    second-notice) [ "$value" = no ] || fail "the notice came twice" ;;
    *) [ "$value" = "$prefix/$datadir/$key" ] || fail "$key found at $value" ;;
  esac
done <<<"$answers"
[ -f "$home/Documents/D2612001200.txt" ] || fail "the roster did not reach the documents folder"

if [ "$failures" -ne 0 ]; then
  echo "$failures problem(s) in the installed tree" >&2
  exit 1
fi
echo "installed tree complete: $(find "$prefix" -type f | wc -l) files"
