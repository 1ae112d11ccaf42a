#!/usr/bin/env bash
# Installs the game to a temporary prefix and checks the installed layout, the
# desktop entry, the hicolor icons and the AppStream metadata (appstreamcli).
# Then runs the installed game twice on a virtual X server, saving the key
# assignment from the key-configuration screen: with its data folder writable
# the save lands there; read-only (as an installed game under /usr is), it lands
# in $XDG_DATA_HOME/quillomere, which only the save creates.
# Usage: install.sh BUILD_DIR
set -u
build=${1:?usage: install.sh BUILD_DIR}
[ -x "$build/quillomere" ] || { echo "FAIL: $build/quillomere is not built"; exit 1; }
id=org.quillomere.Quillomere

source "$(dirname "$0")/xvfb.bash"
window_test_setup

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install"; }
data="$prefix/share/quillomere"

# Layout: the program, its data without any save from the build tree, and the
# desktop files, each naming the others as they are installed.
[ -x "$prefix/bin/quillomere" ] || fail "no bin/quillomere"
for d in csv gazo oto oto/se; do [ -d "$data/$d" ] || fail "no share/quillomere/$d"; done
[ -s "$data/csv/stage.csv" ] && [ -s "$data/gazo/icon.png" ] && [ -s "$data/oto/loop_33.wav" ] ||
  fail "data files missing"
[ -z "$(find "$data" -name '*.dat' -o -name '*.tmp')" ] || fail "a save file was installed"
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
for f in "$desktop" "$metainfo"; do [ -s "$f" ] || fail "missing $f"; done
# An icon in each size the desktop asks for, each of its own size (the PNG header's width and height).
for size in 16 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -s "$icon" ] || fail "missing $icon"
  [ "$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}')" = \
    "${size}x${size}" ] || fail "the icon in ${size}x${size} is not $size x $size"
done
grep -qx "Exec=quillomere" "$desktop" || fail "the desktop entry does not start bin/quillomere"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
grep -qx "Type=Application" "$desktop" || fail "the desktop entry is no application"
grep -qx "StartupWMClass=quillomere" "$desktop" || fail "the desktop entry has no StartupWMClass"
for key in "Name[ja]" "Comment[ja]" Name Comment; do
  awk -F= -v k="$key" '$1 == k && $2 != "" {f = 1} END {exit !f}' "$desktop" ||
    fail "the desktop entry has no $key"
done
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch the desktop entry"
grep -q "<release version=" "$metainfo" || fail "the metadata names no release"
grep -q '<content_rating type="oars-' "$metainfo" || fail "the metadata has no content rating"
grep -q "<lang>ja</lang>" "$metainfo" || fail "the metadata names no language"
grep -q '<summary xml:lang="ja">' "$metainfo" || fail "the metadata has no Japanese summary"
appstreamcli validate --no-net "$metainfo" >"$work/validate.log" 2>&1 ||
  { cat "$work/validate.log"; fail "appstreamcli validate"; }

start_xvfb || fail "Xvfb did not start"

# Root may write anywhere, so the read-only run is made as nobody.
as=()
reader=()
if [ "$(id -u)" -eq 0 ]; then
  reader=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chmod 755 "$work"
fi

# Starts the installed game from another folder, as `as`, with the given environment.
start() {
  : >"$work/game.log"
  (cd / && exec "${as[@]}" env "$@" SDL_AUDIODRIVER=dummy "$prefix/bin/quillomere") \
    >"$work/game.log" 2>&1 &
  game_pid=$!
  first_frame_in "$work/game.log" || fail "no first frame (the game ended, or 30 s passed)"
  wid=$(game_window) || fail "no window named Quillomere"
  # The desktop matches the running window to its entry by the window's class.
  xprop -id "$wid" WM_CLASS | grep -q '"quillomere", "quillomere"' ||
    fail "the window's class is not the entry's StartupWMClass: $(xprop -id "$wid" WM_CLASS)"
}

# Title: menu, down to key configuration, confirm; once that screen has faded
# in, a click on its save row (picture y 336..367) writes configsave.dat.
save_key_config() {
  local file=$1
  sleep 0.5
  # Apart enough that each press lands in a frame of its own on a busy machine.
  for k in z Down z; do
    xdotool key --window "$wid" "$k"
    sleep 0.5
  done
  # The window opens at a whole multiple of the picture, centred in it.
  local w h s
  eval "$(xdotool getwindowgeometry --shell "$wid" | grep -E '^(WIDTH|HEIGHT)=')"
  w=$WIDTH h=$HEIGHT
  s=$((w / 512 < h / 384 ? w / 512 : h / 384))
  [ "$s" -ge 1 ] || s=1
  for _ in $(seq 40); do
    sleep 0.5
    xdotool mousemove --window "$wid" $(((w - 512 * s) / 2 + 256 * s)) $(((h - 384 * s) / 2 + 352 * s)) click 1
    [ -s "$file" ] && break
  done
  [ "$(stat -c %s "$file" 2>/dev/null)" = 64 ] || fail "no 64-byte $file after saving"
}

stop() {
  kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=""
}

# Writable data folder: the save goes there, and no per-user folder appears.
mkdir "$work/home-w"
start HOME="$work/home-w" XDG_DATA_HOME="$work/home-w/xdg"
save_key_config "$data/configsave.dat"
stop
[ ! -e "$work/home-w/xdg/quillomere" ] || fail "a writable install still made the per-user folder"
rm -f "$data/configsave.dat"

# Read-only data folder: the per-user folder appears only with the first save.
chmod -R a-w "$data"
mkdir -m 777 "$work/home"
as=("${reader[@]}")
start HOME="$work/home" XDG_DATA_HOME="$work/home/xdg"
sleep 1
[ ! -e "$work/home/xdg/quillomere" ] || fail "the per-user folder was made before any save"
save_key_config "$work/home/xdg/quillomere/configsave.dat"
stop
[ ! -e "$data/configsave.dat" ] || fail "a save landed in the read-only data folder"
echo "PASS: installed layout and metadata valid; saves in the data folder or, read-only, in XDG_DATA_HOME"
