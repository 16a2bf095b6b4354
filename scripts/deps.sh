#!/usr/bin/env bash
# Makes sure the Debian packages the game needs are installed. As root it
# installs what is missing; otherwise it prints the exact command and fails.
# Usage: scripts/deps.sh [play|test]
set -euo pipefail

packages=(cmake g++ make pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-ipafont-gothic fontconfig qt6-translations-l10n)
if [ "${1:-play}" = test ]; then
  packages+=(xvfb xauth xdotool python3-pil)
  # The install check: menu entry and AppStream validators, the .deb tools.
  packages+=(desktop-file-utils appstream dpkg-dev file)
  # scripts/fuzz.sh: clang and its libFuzzer runtime.
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
  fc-cache -f >/dev/null 2>&1 || true
else
  echo "Missing Debian packages. Install them with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
