#!/usr/bin/env bash
# Title -> confirm, confirm -> the fade darkens over 51 updates, the next update
# asks for row 2, the unload and load take a frame each, and the new scene
# starts black under the fade-in, then brightens as it clears and retires.
# Usage: title_to_story.sh BUILD_DIR
set -u
build=${1:?usage: title_to_story.sh BUILD_DIR}
sim="$build/quillomere-sim"
[ -x "$sim" ] || { echo "FAIL: $sim is not built"; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Frame 1 loads the title, frame 2 opens the menu, frame 4 confirms; the fade
# built then is updated from frame 5, so its 51st update is frame 55.
printf '2 Z\n4 Z\n' >"$work/in.txt"
"$sim" --frames 120 --save "$work/save" --input "$work/in.txt" --trace "$work/t.jsonl" \
  --trace-objects --shot "3:$work/f3.png" --shot "54:$work/f54.png" --shot "55:$work/f55.png" \
  --shot "59:$work/f59.png" --shot "85:$work/f85.png" --shot "112:$work/f112.png" 2>"$work/err" ||
  { echo "FAIL: runner: $(cat "$work/err")"; exit 1; }

PYTHONPATH="$here" python3 - "$work" <<'PY'
import json, sys
import picture
work = sys.argv[1]
t = {o["frame"]: o for o in map(json.loads, open(f"{work}/t.jsonl", encoding="utf-8"))}
names = lambda f: [o[0] for o in t[f]["objs"]]

assert "title" in names(2), names(2)
assert "feedout" not in names(3) and "feedout" in names(4), names(4)
for f in range(4, 56):
    assert (t[f]["mainState"], t[f]["sceneNo"]) == (1, 0), f"frame {f}: {t[f]['mainState']}, {t[f]['sceneNo']}"
assert (t[56]["mainState"], t[56]["sceneNo"]) == (2, 2), "the request follows the 51st update"
assert (t[57]["mainState"], t[57]["objects"]) == (0, 1), "unload keeps only the fade"
assert names(57) == ["feedout"], names(57)
assert t[58]["mainState"] == 1 and "title" not in names(58), "row 2 loaded"
assert "feed" in names(59), "the fade-in is built in the new scene's first update"
assert "feedout" not in names(63), "the fade-out retires after handing over"
assert "feed" not in names(113), "the fade-in retires when clear"
for f, line in t.items():
    assert not line["log"], f"frame {f} logged {line['log']}"

# Black exactly from the 51st update; the title showed before and the new scene after,
# brightening under the fade-in (half way at frame 85, clear by frame 110).
assert picture.brightest(f"{work}/f55.png") == 0, "not black at the 51st update"
assert picture.brightest(f"{work}/f59.png") == 0, "the new scene starts black"
if picture.brightest(f"{work}/f3.png") > 0:
    assert picture.brightest(f"{work}/f54.png") > 0, "black too early"
    half, clear = picture.brightest(f"{work}/f85.png"), picture.brightest(f"{work}/f112.png")
    assert 0 < half < clear, f"the new scene does not brighten: {half}, {clear}"
else:
    print("note: the title draws nothing visible (no pictures in the data folder)")
PY
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: title to story"; exit 1; }
echo "PASS: title to story"
