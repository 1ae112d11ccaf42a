#!/usr/bin/env bash
# The browser build end to end: serves build-web/ on 127.0.0.1, drives the page
# in Debian's headless chromium (page_test.mjs) and compares what it shows and
# where it ends with the native headless runner: the title picture at the same
# frame, the door-4 route's end state. Usage: web_page.sh [BUILD_DIR [WEB_DIR]]
set -u
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
web="${2:-$root/build-web}"
sim="$build/quillomere-sim"
[ -x "$sim" ] || { echo "FAIL: $sim is not built"; exit 1; }
[ -f "$web/quillomere.wasm" ] || { echo "FAIL: $web has no page (tools/web/build.sh)"; exit 1; }
here="$root/tests/web"
if [ ! -d "$here/node_modules/puppeteer-core" ]; then
  (cd "$here" && npm ci --no-audit --no-fund >/dev/null) || { echo "FAIL: npm ci"; exit 1; }
fi
work=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$work" "$web/test"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

title_frame=30
door4_frames=$(awk '/^[0-9]/ { split($1, r, "-"); last = r[length(r)] } END { print last }' \
  "$root/tests/routes/door4.txt")
"$sim" --frames "$title_frame" --shot "$title_frame:$work/native-title.png" 2>/dev/null ||
  fail "native runner (title)"
"$sim" --lang en --frames "$title_frame" --shot "$title_frame:$work/native-title-en.png" 2>/dev/null ||
  fail "native runner (English title)"
story_frame=400
printf '2 Z\n6 Z\n' >"$work/story.txt"
"$sim" --frames "$story_frame" --input "$work/story.txt" \
  --shot "$story_frame:$work/native-story-line.png" 2>/dev/null || fail "native runner (story)"
"$sim" --scene 1 --input "$root/tests/routes/door4.txt" --frames "$door4_frames" \
  --trace "$work/native.jsonl" 2>/dev/null || fail "native runner (door 4)"
# The browser's trace lines, in the same words, from the native trace.
python3 - "$work" "$title_frame" "$story_frame" <<'PY' || fail "native trace"
import json, sys
work, title, story = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
num = lambda v: repr(float(v)) if isinstance(v, float) else str(v)
def g17(v):  # C's %.17g
    return "%.17g" % v
lines = []
for o in map(json.loads, open(f"{work}/native.jsonl", encoding="utf-8")):
    p = o["player"]
    player = f"{g17(p['x'])},{g17(p['y'])}" if p else "none"
    lines.append(f"{o['frame']} scene={o['sceneNo']} phase={o['stagePhase']} "
                 f"scroll={g17(o['scroll'][0])},{g17(o['scroll'][1])} clock={o['timeLeft']} "
                 f"defeats={o['destroyCount']} exit={o['exitBit']} player={player}")
open(f"{work}/native-trace.txt", "w").write("\n".join(lines) + "\n")
last = json.loads(open(f"{work}/native.jsonl").readlines()[-1])
p = last["player"]
end = (f"frames={last['frame']} scene={last['sceneNo']} mainState={last['mainState']} "
       f"stagePhase={last['stagePhase']} exitBit={last['exitBit']} player="
       + (f"{g17(p['x'])},{g17(p['y'])}" if p else "none")
       + f" clock={last['timeLeft']} defeats={last['destroyCount']}")
json.dump({"titleFrame": title, "storyFrame": story, "door4End": end}, open(f"{work}/native.json", "w"))
PY

# The input scripts the page replays, served beside it for the run.
mkdir -p "$web/test"
cp "$root/tests/routes/door4.txt" "$web/test/door4.txt"
cp "$work/story.txt" "$web/test/story.txt"
# Title -> key assignment -> jump gets S -> save (as kconfig_round_trip.sh).
printf '2 Z\n4 DOWN\n6 Z\n70 mouse:256,224 click\n72-73 S\n80 mouse:256,352 click\n' >"$web/test/kconf.txt"
# Title -> options -> music down three, the picture's scaling to whole multiples,
# the language to English, Escape back (which saves).
printf '2 Z\n4 DOWN\n6 DOWN\n8 DOWN\n10 Z\n40 LEFT\n42 LEFT\n44 LEFT\n50 DOWN\n52 DOWN\n54 RIGHT\n'\
'56 DOWN\n58 DOWN\n60 RIGHT\n62 ESC\n' >"$web/test/options.txt"

python3 "$root/tools/web/serve.py" "$web" 0 >"$work/server.txt" 2>&1 &
server=$!
for _ in $(seq 50); do grep -q http "$work/server.txt" && break; sleep 0.1; done
url=$(grep -o 'http://[^ ]*' "$work/server.txt") || fail "the server did not start"

node "$here/page_test.mjs" "$url" "$work" || status=1

# The page's pictures against the native ones at the same frames: only a little
# scaling and colour rounding may differ (the title), and the text's edges (the
# story's first line; without its text the story differs by 0.057).
picture() {  # NAME LIMIT
  local rmse
  [ -f "$work/web-$1.png" ] || return 0
  rmse=$(compare -metric RMSE "$work/web-$1.png" "$work/native-$1.png" null: 2>&1 |
    sed -E 's/.*\(([0-9.e-]+)\).*/\1/')
  if python3 -c "import sys; sys.exit(0 if float('$rmse') < $2 else 1)"; then
    echo "ok: $1 picture matches the native runner's (RMSE $rmse)"
  else
    echo "FAIL: $1 picture differs from the native runner's (RMSE $rmse, limit $2)"
    status=1
  fi
}
# The title's start prompt is set by the platform font, whose edges the browser's
# renderer smooths a little differently.
picture title 0.02
picture title-en 0.02
picture story-line 0.04
if [ -n "${QM_WEB_SHOTS:-}" ]; then
  mkdir -p "$QM_WEB_SHOTS" && cp "$work"/web-*.png "$work"/native-*.png "$work"/web-step-ms.txt "$QM_WEB_SHOTS/" 2>/dev/null
fi
[ "${status:-0}" -eq 0 ] && echo "PASS: browser build" || { echo "FAIL: browser build"; exit 1; }
