#!/usr/bin/env bash
# Builds the .deb with CPack and reads it back: its fields, its declared
# dependencies and its contents; then lets lintian judge it, when installed.
# Usage: check-package.sh BUILD_DIR BINDIR DATADIR
#   (exit 77: the Debian tools are missing)
set -euo pipefail
build=$1
bindir=$2
datadir=$3
app_id=soft.kelto.Tarnel
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool not installed"; exit 77; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; exit 1; }
debs=("$scratch"/tarnel_*.deb)
[ -f "${debs[0]}" ] || { cat "$scratch/cpack.log"; echo "FAIL: no tarnel_*.deb"; exit 1; }
deb=${debs[0]}
echo "built $(basename "$deb")"
dpkg-deb -I "$deb"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

[ "$(dpkg-deb -f "$deb" Package)" = tarnel ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins qt6-translations-l10n \
           fonts-ipafont-gothic libc6; do
  grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/$bindir/tarnel ./usr/share/applications/$app_id.desktop \
            ./usr/share/metainfo/$app_id.metainfo.xml ./usr/share/doc/tarnel/copyright \
            ./usr/share/doc/tarnel/changelog.gz ./usr/share/man/man6/tarnel.6.gz \
            ./usr/$datadir/vorak.htm ./usr/$datadir/kelto.htm \
            ./usr/$datadir/vorak-en.htm ./usr/$datadir/kelto-en.htm \
            ./usr/$datadir/pictures/link_help-en.png \
            ./usr/$datadir/pictures/map.png ./usr/$datadir/pictures/game_icon.png \
            ./usr/share/icons/hicolor/32x32/apps/tarnel.png \
            ./usr/share/icons/hicolor/256x256/apps/tarnel.png; do
  grep -qx "$path" <<<"$contents" || fail "the package lacks $path"
done
# Only the game: no test programs, libraries or headers.
if grep -Eq '\.(a|h|so)$|_tests$|probe' <<<"$contents"; then
  fail "the package carries build or test files: $(grep -E '\.(a|h|so)$|_tests$|probe' <<<"$contents")"
fi

# Debian's own judgement: no errors. What it still warns about is printed;
# the README says why each warning stays.
if command -v lintian >/dev/null; then
  lintian_out=$(lintian --no-tag-display-limit "$deb" 2>&1) || true
  [ -z "$lintian_out" ] || echo "$lintian_out"
  if grep -q '^E: ' <<<"$lintian_out"; then fail "lintian reports errors"; fi
else
  echo "note: lintian not installed, not run"
fi

[ "$failures" -eq 0 ] || { echo "$failures problem(s) in the package" >&2; exit 1; }
echo "package complete: $(wc -l <<<"$contents") entries"
