#!/usr/bin/env bash
# The opening story scene: from the title its first line comes on the scene's
# 120th update; confirm presses go through every step into the stage (row 1);
# the jump button skips to the stage. Usage: story_opening.sh BUILD_DIR
set -u
build=${1:?usage: story_opening.sh BUILD_DIR}
build=$(cd "$build" && pwd) || exit 1
cd "$(dirname "$0")" && exec python3 - "$build" <<'PY'
from story_lib import *

require_sim()


def first_line_update(t, first_update):
    # The line step hands over to its wait in the same update: step 0 -> 2.
    made = first_frame(t, lambda s: s["sceneNo"] == 2 and s["storyStep"] == 2, first_update)
    return None if made is None else made - first_update + 1


# From the title: a confirm press starts the game; find the frame that loads row 2.
t = run("title", 400, "60 Z\n90 Z\n")
unload = first_frame(t, lambda s: s["sceneNo"] == 2 and s["mainState"] == 0)
if check(unload is not None, "the title never led to the opening (row 2)"):
    got = first_line_update(t, unload + 2)
    check(got == 120, f"from the title: first line on update {got}, not 120")

# Started on row 2 (loaded on frame 1): read every line, then the stage.
start = 2 + 119
t = run("opening", 3000, reader_input(start + 1, 3000), scene=2)
check(first_line_update(t, 2) == 120, f"first line on update {first_line_update(t, 2)}")
want = [0, 2, 4, 6, 7, 9, 11, 13, 14, 16, 18, 20, 22, 23]
check(steps_seen(t, 2) == want, f"opening steps {steps_seen(t, 2)}")
check(first_frame(t, lambda s: s["sceneNo"] == 1) is not None,
      "reading the opening through never reached the stage")
phone = [s["frame"] for s in t if 72 in s["se"] and s["sceneNo"] == 2]
check(len(phone) == 1, f"the phone rang in frames {phone}")
no_glyph_misses(t, "opening")

# The jump button during the first line (twice): one fade to the stage, music stopped.
press = start + 20
t = run("skip", 400, f"{press} X\n{press + 20} X\n", scene=2)
stage = first_frame(t, lambda s: s["sceneNo"] == 1)
check(stage == press + 52, f"the skip reached the stage at frame {stage}, pressed at {press}")
music = t[press - 1]["music"] if t else None
check(isinstance(music, list) and not music[1], f"music after the skip: {music}")
check(max(s["storyStep"] for s in t if s["sceneNo"] == 2) <= 2,
      "the script went on past its first line")
finish()
PY
