#!/usr/bin/env bash
# The result of door 1 with 456 seconds left, full life and 3 hazards: rows are
# revealed on their frames, the total 2336 beats the best score and is saved,
# and a title started afterwards shows it. Usage: result_scoring.sh BUILD_DIR
set -u
build=${1:?usage: result_scoring.sh BUILD_DIR}
sim="$build/quillomere-sim"
[ -x "$sim" ] || { echo "FAIL: $sim is not built"; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/save" "$work/empty"

# Attack at 100 (during the reveal: ignored), at 330 (opens the menu), held to
# 331, then at 333 (answers it: replay the stage, row 1).
printf '100 Z\n330-331 Z\n333 Z\n' >"$work/in.txt"
"$sim" --frames 386 --scene 8 --set g_exitBit=1 --set g_timeLeft=456 --set g_life=128 \
  --set g_destroyCount=3 --save "$work/save" --input "$work/in.txt" --trace "$work/t.jsonl" \
  --trace-objects 2>"$work/err" || { echo "FAIL: runner: $(cat "$work/err")"; exit 1; }

python3 - "$work" <<'PY'
import json, struct, sys
work = sys.argv[1]
t = {o["frame"]: o for o in map(json.loads, open(f"{work}/t.jsonl", encoding="utf-8"))}
names = lambda f: [o[0] for o in t[f]["objs"]]

# Frame 1 loads the scene; the screen's n-th update runs in frame n + 1. The
# first update scores the run; after the 11-frame pause a row comes every 30
# frames (the empty destroyer and time rows are passed over) and the total 59
# frames after the last row, with the cheer of a new record.
assert "result" in names(1)
assert t[1]["bestScore"] == 0 and t[2]["bestScore"] == 2336, (t[1]["bestScore"], t[2]["bestScore"])
row_frames = [41, 71, 101, 131, 161, 191, 221, 251]
sounds = {f: line["se"] for f, line in t.items() if line["se"]}
want = {f: [2] for f in row_frames}
want[310] = [2, 40]
got = {f: s for f, s in sounds.items() if f < 330}
assert got == want, f"sounds {got}"
for f, line in t.items():
    assert line["glyphMisses"] == 0, f"frame {f}: {line['glyphMisses']} characters without a glyph"
    assert not line["log"], f"frame {f} logged {line['log']}"

# The menu: the press during the reveal did nothing, the first press after the
# total opens the menu, the held key does not answer it, the next press replays.
assert "feedout" not in names(332), names(332)
assert "feedout" in names(333), names(333)
assert (t[385]["mainState"], t[385]["sceneNo"]) == (2, 1), "the replay asks for the stage"

best = open(f"{work}/save/datasave.dat", "rb").read()
assert best == struct.pack("<i", 2336), best
PY
[ $? -eq 0 ] || { echo "FAIL: result scoring"; exit 1; }

# A title started from that save folder reads 2336 back and shows it: its picture
# differs from a title with no best score only where the five digits are drawn.
"$sim" --frames 3 --save "$work/save" --trace "$work/title.jsonl" --shot "3:$work/best.png" \
  2>"$work/err" || { echo "FAIL: title run: $(cat "$work/err")"; exit 1; }
"$sim" --frames 3 --save "$work/empty" --shot "3:$work/zero.png" 2>"$work/err" ||
  { echo "FAIL: title run: $(cat "$work/err")"; exit 1; }
PYTHONPATH="$here" python3 - "$work" <<'PY'
import json, sys
import picture
work = sys.argv[1]
lines = [json.loads(l) for l in open(f"{work}/title.jsonl", encoding="utf-8")]
assert all(l["bestScore"] == 2336 for l in lines), [l["bestScore"] for l in lines]
box = picture.changed_box(f"{work}/best.png", f"{work}/zero.png")
if picture.brightest(f"{work}/zero.png") == 0:
    print("note: the title draws nothing visible (no pictures in the data folder)")
else:
    # Digits are 32 x 32 cells centred on y 367 at x 266, 282, ... 330.
    assert box is not None, "02336 and 00000 look the same"
    x1, y1, x2, y2 = box
    assert 250 <= x1 and x2 <= 345 and 351 <= y1 and y2 <= 383, f"changes outside the digits: {box}"
PY
[ $? -eq 0 ] || { echo "FAIL: title after the result"; exit 1; }
echo "PASS: result scoring"
