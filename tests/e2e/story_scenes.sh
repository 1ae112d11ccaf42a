#!/usr/bin/env bash
# The four story scenes behind the doors, started with --scene and read through
# with confirm presses: every step in order, the closing fade to the result (row 8)
# or, for move5 after 60 black frames, to the true ending (row 9); no glyph misses,
# in Japanese and in English.
# Usage: story_scenes.sh BUILD_DIR
set -u
build=${1:?usage: story_scenes.sh BUILD_DIR}
build=$(cd "$build" && pwd) || exit 1
cd "$(dirname "$0")" && exec python3 - "$build" <<'PY'
from story_lib import *

require_sim()
cases = [  # row, steps seen at frame ends, next row, black frames held, first line's update
    (3, [0] + list(range(2, 29, 2)) + [29], 8, 0, 240),
    (4, [0, 2, 4, 5, 7, 9, 11, 13, 14], 8, 0, 240),
    (5, [0] + list(range(2, 19, 2)) + [19, 22, 23], 8, 0, 240),
    (6, [0, 2, 3] + list(range(6, 31, 2)) + [32, 35, 37, 40, 42, 44, 45], 9, 60, 180),
]
for (row, want, nxt, hold, first), lang in [(c, l) for l in ("ja", "en") for c in cases]:
    name = f"move{row - 1}_{lang}"
    # The scene loads on frame 1, its first update is frame 2.
    t = run(name, 4000, reader_input(first + 2, 4000), scene=row, lang=lang)
    if not t:
        continue
    made = first_frame(t, lambda s: s["storyStep"] != 0)
    check(made == first + 1, f"{name}: first line on update {made and made - 1}, not {first}")
    check(steps_seen(t, row) == want, f"{name}: steps {steps_seen(t, row)}")
    closing = first_frame(t, lambda s: s["storyStep"] == want[-1])
    change = first_frame(t, lambda s: s["sceneNo"] == nxt)
    # The fade is built in the closing frame: 51 updates to black, then the hold.
    check(closing is not None and change is not None and change - closing == 52 + hold,
          f"{name}: row {nxt} reached at frame {change}, closing step at {closing}")
    no_glyph_misses(t, name)
    if row == 5:
        blows = first_frame(t, lambda s: s["storyStep"] == 19)
        got = [(s["frame"] - blows + 1, x) for s in t for x in s["se"] if s["sceneNo"] == 5]
        want_se = [(60, 29), (75, 28), (90, 17), (105, 31), (120, 7), (135, 4), (150, 11),
                   (175, 18)]
        check(got == want_se, f"{name}: blows {got}")

# Skipping the last scene goes to the result, not the true ending.
t = run("move5_skip", 400, "100 X\n", scene=6)
rows = {s["sceneNo"] for s in t}
check(8 in rows and 9 not in rows, f"move5 skip visited rows {sorted(rows)}")
finish()
PY
