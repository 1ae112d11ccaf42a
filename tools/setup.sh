#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, only when
# something is missing. Sourced by ./play and ./check.
QM_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libmpg123-dev libpng-dev zlib1g-dev libx11-dev fonts-vlgothic
  libcairo2-dev libmp3lame-dev libpugixml-dev tiled
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool openbox x11-utils imagemagick appstream python3 clang libclang-rt-14-dev ccache
)
qm_missing=()
for p in "${QM_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || qm_missing+=("$p")
done
if [ ${#qm_missing[@]} -gt 0 ]; then
  echo "Installing: ${qm_missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${qm_missing[@]}"
fi
