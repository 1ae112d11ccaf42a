#!/usr/bin/env bash
# Title -> key configuration -> row 6 (jump) gets S -> save row -> back at the
# title; configsave.dat then binds key code 31 to the jump action, and a new run
# from that save folder keeps it. Usage: kconfig_round_trip.sh BUILD_DIR
set -u
build=${1:?usage: kconfig_round_trip.sh BUILD_DIR}
sim="$build/quillomere-sim"
[ -x "$sim" ] || { echo "FAIL: $sim is not built"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/save"

# Menu at 2, down at 4, confirm at 6: the fade asks for row 11 at frame 58, the
# key-configuration scene loads at 60. Panel rows are 32 pixels from y 16:
# row 6 is y 208..239, row 10 is y 336..367.
cat >"$work/in.txt" <<'IN'
2 Z
4 DOWN
6 Z
70 mouse:256,224 click
72-73 S
80 mouse:256,352 click
IN
"$sim" --frames 160 --save "$work/save" --input "$work/in.txt" --trace "$work/t.jsonl" \
  --trace-objects 2>"$work/err" || { echo "FAIL: runner: $(cat "$work/err")"; exit 1; }

python3 - "$work" <<'PY'
import json, struct, sys
work = sys.argv[1]
t = {o["frame"]: o for o in map(json.loads, open(f"{work}/t.jsonl", encoding="utf-8"))}
names = lambda f: [o[0] for o in t[f]["objs"]]

assert (t[58]["mainState"], t[58]["sceneNo"]) == (2, 11), "down + confirm asks for row 11"
assert "kconf" in names(60), names(60)
# The fade-out hands over to a fade-in in the new scene; both retire. (The
# panel is updated after the fades and so is drawn in front of them.)
assert "feed" in names(61) and "feed" not in names(115), "the fade-in clears and retires"
assert "feedout" not in names(65), names(65)
assert "feedout" not in names(79) and names(80)[-1] == "feedout", "the save row appends its fade"
assert (t[131]["mainState"], t[131]["sceneNo"]) == (2, 0), "the fade asks for the title"
assert "title" in names(133) and "kconf" not in names(133), names(133)
for f, line in t.items():
    assert not line["log"], f"frame {f} logged {line['log']}"

data = open(f"{work}/save/configsave.dat", "rb").read()
assert len(data) == 64, len(data)
pads, keys = struct.unpack("<8i", data[:32]), struct.unpack("<8i", data[32:])
assert keys[5] == 31, f"jump key {keys[5]}"
assert pads == (1, 2, 3, 0, 7, 6, 4, 8), pads
assert keys[:5] + keys[6:] == (203, 205, 200, 208, 44, 46, 30), keys
PY
[ $? -eq 0 ] || { echo "FAIL: key configuration round trip"; exit 1; }

# The next start reads the file back: the title still works, and the saved
# folder is left as it was (only the screen that saves writes it).
before=$(od -An -tx1 "$work/save/configsave.dat")
printf '2 Z\n' >"$work/in2.txt"
"$sim" --frames 5 --save "$work/save" --input "$work/in2.txt" --trace "$work/t2.jsonl" 2>"$work/err" ||
  { echo "FAIL: second run: $(cat "$work/err")"; exit 1; }
[ "$before" = "$(od -An -tx1 "$work/save/configsave.dat")" ] || { echo "FAIL: configsave.dat changed"; exit 1; }
[ ! -e "$work/save/configsave.dat.tmp" ] || { echo "FAIL: temporary file left behind"; exit 1; }
echo "PASS: key configuration round trip"
