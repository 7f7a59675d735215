#!/usr/bin/env bash
# Installs the Debian packages the project needs that this machine lacks.
set -euo pipefail

packages=(
  cmake g++ clang libclang-rt-14-dev
  qt6-base-dev qt6-qpa-plugins libgl-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  libarchive-dev p7zip-full
  fuse3 libfuse3-dev pkg-config
  fonts-liberation2 xvfb xauth
  xdg-utils
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
