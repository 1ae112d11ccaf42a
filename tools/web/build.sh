#!/usr/bin/env bash
# Builds the browser page into build-web/: index.html, quillomere.js, .wasm and
# .data (the data package), each with a .gz beside it for servers that send
# precompressed files. The data comes from the native build's data folder
# (built here if needed) with every sound turned into Ogg Vorbis.
# Usage: tools/web/build.sh   (runs tools/web/setup.sh first)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
tools/web/setup.sh
source tools/web/env.sh
jobs="${QM_JOBS:-2}"
out="$root/build-web"

if [ ! -f build/CMakeCache.txt ]; then
  source tools/setup.sh
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build build --target data -j"$jobs" >/dev/null

# The data package's folder: pictures and scene files as they are, sounds as
# Ogg Vorbis under the same names (only those changed since the last build).
stage="$out/cmake/data"
mkdir -p "$stage"
changed=0
while IFS= read -r -d '' f; do
  rel="${f#build/data/}"
  case "$rel" in
    *.wav | *.mp3) dst="$stage/${rel%.*}.ogg" ;;
    *) dst="$stage/$rel" ;;
  esac
  [ "$dst" -nt "$f" ] && continue
  mkdir -p "$(dirname "$dst")"
  case "$rel" in
    *.wav) oggenc -Q -q 2 -o "$dst" "$f" ;;
    *.mp3) mpg123 -q -w "$dst.wav" "$f" && oggenc -Q -q 2 -o "$dst" "$dst.wav" && rm -f "$dst.wav" ;;
    *) cp "$f" "$dst" ;;
  esac
  changed=1
done < <(find build/data -type f -print0)
# Files gone from the native data leave the package too.
while IFS= read -r -d '' f; do
  rel="${f#"$stage"/}"
  [ -e "build/data/$rel" ] || [ -e "build/data/${rel%.ogg}.wav" ] || [ -e "build/data/${rel%.ogg}.mp3" ] ||
    { rm -f "$f" && changed=1; }
done < <(find "$stage" -type f -print0)
# The default font cut down to the characters the game can show with it (every
# character of its own sources, plus ASCII, Latin-1, kana and the full-width and
# punctuation blocks): 4 MB of it would be 2.5 MB of the download.
font=/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf
font_out="$out/cmake/font/$(basename "$font")"
chars="$out/cmake/font/chars.txt"
mkdir -p "$(dirname "$font_out")"
find app world player hazards story screens platform -name '*.cpp' -o -name '*.h' |
  sort | xargs cat | /usr/bin/python3 -c '
import sys
text = sys.stdin.buffer.read().decode("utf-8")
blocks = [(0x20, 0x7E), (0xA0, 0xFF), (0x2010, 0x203B), (0x2190, 0x2193), (0x3000, 0x30FF),
          (0xFF01, 0xFF9F), (0xFFE0, 0xFFE5)]
chars = {chr(c) for a, b in blocks for c in range(a, b + 1)} | {c for c in text if ord(c) > 0x7E}
sys.stdout.write("".join(sorted(chars)))' >"$chars.new"
if ! cmp -s "$chars.new" "$chars" || [ ! -f "$font_out" ] || [ "$font" -nt "$font_out" ]; then
  mv "$chars.new" "$chars"
  /usr/bin/python3 -m fontTools.subset "$font" --text-file="$chars" --output-file="$font_out" \
    --layout-features='*' --name-IDs='*' --notdef-outline
  changed=1
fi
rm -f "$chars.new"
# The package is made when the game is linked: a changed folder relinks it.
[ "$changed" -eq 1 ] && rm -f "$out/quillomere.js"

emcmake cmake -S . -B "$out/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQM_WEB_DEPS="$QM_WEB_DEPS" -DQM_WEB_DATA="$stage" -DQM_WEB_OUT="$out" \
  -DQM_WEB_FONT_FILE="$font_out" >/dev/null
cmake --build "$out/cmake" -j"$jobs"
while read -r f; do
  [ "$out/$f.gz" -nt "$out/$f" ] || gzip -9 -k -f "$out/$f"
done < <(grep -v '^#' tools/web/page_files.txt)
echo "Page built in $out"
