#!/usr/bin/env bash
# Makes sure the tools and libraries the build needs are there, and installs
# what is missing with apt-get where it may (Debian and Ubuntu).
#
# Usage: scripts/deps.sh [play|test]
#   play  what the game needs: CMake, a C++20 compiler, make, Qt 6 Widgets,
#         Qt's Japanese texts, Qt's translation tools, libxcb and the IPA P
#         Gothic font
#   test  also GoogleTest, GoogleMock, Google Benchmark, Xvfb, xdotool,
#         Python with Pillow, the menu entry, AppStream and Debian package
#         tools, lintian, clang with its libFuzzer runtime, and the
#         accessibility bus with its Python client (at-spi2-core,
#         python3-pyatspi) for the screen reader's test
#
# What counts is what the shell and CMake find, not which packages are
# installed: a machine that has everything some other way is not refused.
# As root it installs what is missing (asking first on a terminal); as
# another user it prints the command. TARNEL_NO_INSTALL=1 never installs:
# it names what is missing and lets the build go on.
set -euo pipefail
cd "$(dirname "$0")/.."

want=${1:-play}
case $want in play|test) ;; *) echo "usage: scripts/deps.sh [play|test]" >&2; exit 2 ;; esac

# Each need: a name, then the Debian packages that give it.
declare -A debian=(
  [cmake]="cmake" [c++]="g++" [make]="make"
  [qt6-widgets]="qt6-base-dev libgl-dev" [qt6-japanese-texts]="qt6-translations-l10n"
  [qt6-linguist-tools]="qt6-l10n-tools qt6-tools-dev" [xcb]="libxcb1-dev libx11-dev"
  [gothic-font]="fonts-ipafont-gothic fontconfig"
  [googletest]="libgtest-dev" [googlemock]="libgmock-dev" [google-benchmark]="libbenchmark-dev"
  [xvfb-run]="xvfb xauth" [xdotool]="xdotool" [python3-pillow]="python3-pil"
  [desktop-file-validate]="desktop-file-utils" [appstreamcli]="appstream"
  [dpkg-shlibdeps]="dpkg-dev" [file]="file" [lintian]="lintian" [clang++]="clang"
  [clang-format]="clang-format"
  [libfuzzer]="" # named after the clang found: libclang-rt-<version>-dev
  [at-spi-bus]="at-spi2-core dbus" [python3-pyatspi]="python3-pyatspi"
)

have() { command -v "$1" >/dev/null 2>&1; }

cmake_is_new_enough() {
  local version
  version=$(cmake --version 2>/dev/null | sed -n 's/^cmake version \([0-9]*\)\.\([0-9]*\).*/\1 \2/p')
  [ -n "$version" ] && read -r major minor <<<"$version" && { [ "$major" -gt 3 ] || [ "$minor" -ge 25 ]; }
}

# The libraries, asked of CMake the way the build will ask (scripts/deps/).
cmake_missing() {
  local probe=build/deps-$want
  mkdir -p "$probe"
  cmake -S scripts/deps -B "$probe" -DTARNEL_DEPS_FOR="$want" 2>&1 >/dev/null |
    sed -n 's/^missing: //p' || true
}

libfuzzer_works() {
  local scratch
  scratch=$(mktemp -d)
  echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
    >"$scratch/f.cpp"
  clang++ -fsanitize=fuzzer "$scratch/f.cpp" -o "$scratch/f" >/dev/null 2>&1 &&
    rm -rf "$scratch" || { rm -rf "$scratch"; return 1; }
}

missing_needs() {
  local needs=()
  cmake_is_new_enough || needs+=(cmake)
  have c++ || needs+=(c++)
  have make || needs+=(make)
  [ -n "$(fc-list IPAPGothic 2>/dev/null)" ] || needs+=(gothic-font)
  if [ "$want" = test ]; then
    have xvfb-run && have Xvfb && have xauth || needs+=(xvfb-run)
    for tool in xdotool desktop-file-validate appstreamcli dpkg-shlibdeps file lintian clang++ \
                clang-format; do
      have "$tool" || needs+=("$tool")
    done
    "${TARNEL_ASSETS_PYTHON:-/usr/bin/python3}" -c 'import PIL' 2>/dev/null || needs+=(python3-pillow)
    [ -x /usr/libexec/at-spi-bus-launcher ] && have dbus-run-session || needs+=(at-spi-bus)
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || needs+=(python3-pyatspi)
    if have clang++ && ! libfuzzer_works; then needs+=(libfuzzer); fi
  fi
  # CMake can only be asked once it and a compiler are there.
  if cmake_is_new_enough && have c++; then
    while read -r need; do [ -n "$need" ] && needs+=("$need"); done < <(cmake_missing)
  fi
  echo "${needs[@]}"
}

# The Debian packages for the needs; libFuzzer's runtime belongs to the
# clang found, whatever its version.
debian_packages() {
  local packages=() need version
  for need in "$@"; do
    if [ "$need" = libfuzzer ]; then
      version=$(clang++ --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p')
      for candidate in "libclang-rt-$version-dev" "libclang-common-$version-dev"; do
        if apt-cache show "$candidate" >/dev/null 2>&1; then packages+=("$candidate"); break; fi
      done
    else
      packages+=(${debian[$need]})
    fi
  done
  echo "${packages[@]}"
}

may_install() {
  [ -z "${TARNEL_NO_INSTALL:-}" ] && [ "$(id -u)" -eq 0 ] && have apt-get || return 1
  [ -t 0 ] || return 0
  read -r -p "Install them now with apt-get? [Y/n] " answer
  [[ ! $answer =~ ^[Nn] ]]
}

install_packages() {
  echo "Installing: $*"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "$@"
  fc-cache -f >/dev/null 2>&1 || true
}

# Some needs can only be named once others are met (CMake's answers need
# CMake, libFuzzer's runtime needs clang): a few rounds at most.
packages=()
for round in 1 2 3; do
  read -r -a needs <<<"$(missing_needs)"
  [ ${#needs[@]} -eq 0 ] && exit 0
  echo "Missing for scripts/deps.sh $want: ${needs[*]}"
  have apt-get || break
  read -r -a packages <<<"$(debian_packages "${needs[@]}")"
  [ ${#packages[@]} -gt 0 ] && may_install || break
  echo "Round $round of installing."
  install_packages "${packages[@]}"
done

if [ -n "${TARNEL_NO_INSTALL:-}" ]; then
  echo "TARNEL_NO_INSTALL is set: nothing installed, the build goes on." >&2
  exit 0
fi
if have apt-get && [ ${#packages[@]} -gt 0 ]; then
  sudo=$([ "$(id -u)" -eq 0 ] || echo "sudo ")
  echo "Install them with:" >&2
  echo "  ${sudo}apt-get install ${packages[*]}" >&2
else
  echo "Install them with your system's package manager, then run this again." >&2
fi
exit 1
