#!/usr/bin/env bash
# Sets up everything the browser build needs, once: Debian's emscripten and
# chromium, and static libraries built for the browser from Debian's own source
# packages (SDL2, SDL2_mixer, SDL2_ttf, FreeType, libpng, zlib) into a
# prefix outside the checkout. Each library leaves a stamp there, so a second run
# builds nothing. Emscripten's "ports" would download their sources and cannot
# be used offline.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/env.sh"
jobs="${QM_JOBS:-2}"

# vorbis-tools and mpg123 turn the sounds into Ogg Vorbis for the page; brotli
# and imagemagick serve the measurements and the page's test; python3-fonttools cuts
# the default font down for the data package.
packages=(emscripten chromium node-acorn dpkg-dev cmake ninja-build vorbis-tools mpg123 brotli imagemagick
  python3-fonttools)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

mkdir -p "$QM_WEB_DEPS/src" "$QM_WEB_DEPS/stamps" "$QM_WEB_DEPS/emscripten"

# emcc's config: Debian's, with a writable cache seeded from Debian's prebuilt one.
if [ ! -f "$QM_WEB_DEPS/stamps/emscripten" ]; then
  rm -rf "$QM_WEB_DEPS/emscripten/cache"
  # Hard links when the cache lies on the same file system; emcc only adds files.
  cp -rl /usr/share/emscripten/cache "$QM_WEB_DEPS/emscripten/cache" 2>/dev/null ||
    cp -r /usr/share/emscripten/cache "$QM_WEB_DEPS/emscripten/cache"
  rm -f "$QM_WEB_DEPS/emscripten/cache/cache.lock"
  touch "$QM_WEB_DEPS/stamps/emscripten"
fi
{
  sed -e "s|^FROZEN_CACHE.*|FROZEN_CACHE = False|" /usr/share/emscripten/.emscripten
  echo
  echo "CACHE = '$QM_WEB_DEPS/emscripten/cache'"
} >"$EM_CONFIG"

# Source packages come from the same Debian suite as the installed packages.
have_src() { grep -rqs "deb-src\|^Types:.*deb-src" /etc/apt/sources.list /etc/apt/sources.list.d/; }
if ! have_src; then
  echo "Adding a deb-src entry for Debian's source packages"
  src=/etc/apt/sources.list.d/quillomere-src.sources
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -e 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $SUDO tee "$src" >/dev/null
  else
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      $SUDO tee /etc/apt/sources.list.d/quillomere-src.list >/dev/null
  fi
  $SUDO apt-get update -qq
fi

suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
# Unpacks Debian's source of PACKAGE (checked against its .dsc) and prints its folder.
fetch() {
  local pkg="$1" dir
  dir="$(find "$QM_WEB_DEPS/src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-*" -print -quit)"
  if [ -z "$dir" ]; then
    # A security update's source may be missing from the mirror: then the suite's own.
    (cd "$QM_WEB_DEPS/src" &&
      { apt-get source -qq "$pkg" 2>/dev/null || apt-get source -qq "$pkg/$suite"; } >&2)
    dir="$(find "$QM_WEB_DEPS/src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-*" -print -quit)"
  fi
  [ -n "$dir" ] && echo "$dir"
}

# emcmake's toolchain looks for packages only inside emscripten's sysroot; the
# prefix is added as a second root so each library finds the ones built before it.
cmake_lib() {
  local name="$1" srcdir="$2"
  shift 2
  [ -f "$QM_WEB_DEPS/stamps/$name" ] && return 0
  if [ ! -f "$srcdir/CMakeLists.txt" ]; then
    echo "no source for $name (Debian's source package could not be fetched)" >&2
    return 1
  fi
  echo "Building $name for the browser (log: $QM_WEB_DEPS/$name.log)"
  local build="$QM_WEB_DEPS/build/$name"
  rm -rf "$build"
  if ! {
    emcmake cmake -S "$srcdir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$QM_WEB_DEPS" -DCMAKE_PREFIX_PATH="$QM_WEB_DEPS" \
      -DCMAKE_FIND_ROOT_PATH="$QM_WEB_DEPS" -DBUILD_SHARED_LIBS=OFF "$@" &&
      cmake --build "$build" -j"$jobs" && cmake --install "$build"
  } >"$QM_WEB_DEPS/$name.log" 2>&1; then
    tail -n 30 "$QM_WEB_DEPS/$name.log" >&2
    echo "building $name for the browser failed; see $QM_WEB_DEPS/$name.log" >&2
    return 1
  fi
  touch "$QM_WEB_DEPS/stamps/$name"
}

# zlib's CMake file wants Windows resources that Debian's source leaves out: its
# own configure script then.
zlib_lib() {
  [ -f "$QM_WEB_DEPS/stamps/zlib" ] && return 0
  local srcdir
  srcdir="$(fetch zlib)" || return 1
  echo "Building zlib for the browser (log: $QM_WEB_DEPS/zlib.log)"
  rm -rf "$QM_WEB_DEPS/build/zlib" && cp -r "$srcdir" "$QM_WEB_DEPS/build/zlib"
  if ! (cd "$QM_WEB_DEPS/build/zlib" && emconfigure ./configure --static --prefix="$QM_WEB_DEPS" &&
    emmake make -j"$jobs" libz.a && emmake make install) \
    >"$QM_WEB_DEPS/zlib.log" 2>&1; then
    tail -n 30 "$QM_WEB_DEPS/zlib.log" >&2
    echo "building zlib for the browser failed; see $QM_WEB_DEPS/zlib.log" >&2
    return 1
  fi
  touch "$QM_WEB_DEPS/stamps/zlib"
}

# SDL2 first: its configure step alone takes minutes.
cmake_lib sdl2 "$(fetch libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
zlib_lib
cmake_lib libpng "$(fetch libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF -DZLIB_ROOT="$QM_WEB_DEPS"
# FreeType on the zlib above: without it FreeType compiles in its own copy, and
# the two clash when the game is linked.
cmake_lib freetype "$(fetch freetype)" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$QM_WEB_DEPS"
cmake_lib sdl2_mixer "$(fetch libsdl2-mixer)" -DSDL2_DIR="$QM_WEB_DEPS/lib/cmake/SDL2" \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MP3=ON \
  -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
cmake_lib sdl2_ttf "$(fetch libsdl2-ttf)" -DSDL2_DIR="$QM_WEB_DEPS/lib/cmake/SDL2" \
  -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DFREETYPE_LIBRARY="$QM_WEB_DEPS/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$QM_WEB_DEPS/include/freetype2"
echo "Browser libraries ready in $QM_WEB_DEPS"
