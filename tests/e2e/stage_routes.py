"""Replays the stage's routes (tests/routes/*.txt) on the real stage and checks
where they end, then plays on through the story scene (skipped) to the result
and checks its total against the run. Also: the pursuer catches a player who
stands still and one who only walks.
Usage: stage_routes.py BUILD_DIR [ROUTE_FILE...] (only those routes, e.g. door1.txt)"""
import os
import sys

from stage_lib import check, finish, first_frame, run_sim, WORK

BUILD = sys.argv[1]
ROUTES = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "routes")
GO = 121  # the countdown ends in this frame
CLOCK = 60  # frames of a second of the stage clock
RESULT_ROW, GAMEOVER_ROW = 8, 10
LIFE_MAX = 128
# route file, door, the door's story row, no damage, least time left, least defeats
CASES = [
    ("door1.txt", 1, 3, True, 0, 0),
    ("door2.txt", 2, 4, True, 0, 0),
    ("door3.txt", 3, 5, True, 0, 0),
    ("door4.txt", 4, 6, True, 250, 0),
    ("defeat25.txt", 2, 4, True, 0, 25),
    ("door4_defeats.txt", 4, 6, True, 0, 25),
]
# The door worth most is worth going for with the defeats too: door4_defeats
# outscores defeat25, which stops at door 2.
OUTSCORES = ("door4_defeats.txt", "defeat25.txt")
totals = {}
STORY_SKIP_FRAMES = 600  # X on every other frame after the door until the result
RESULT_WAIT = 60
ZONE3_X = 826 * 32  # the pursuer's last zone starts at this column


def expected_total(exit_bit, time_left, life, defeated):
    """The result screen's scoring, written out independently."""
    total = exit_bit * time_left + life * 10 + defeated * 100
    if life == LIFE_MAX:
        total += exit_bit * 300
    if defeated >= 25:
        total += 2000
    t = time_left
    if t > 0 and t % 10 == t // 10 % 10:
        total += 3000 if t // 100 % 10 == t % 10 else 1000
    return total


def last_frame(script):
    last = 0
    for line in open(script, encoding="utf-8"):
        line = line.split("#")[0].split()
        if line:
            last = max(last, int(line[0].split("-")[-1]))
    return last


def run(name, input_text, frames, extra=()):
    return run_sim(WORK, name, ["--scene", "1", "--frames", str(frames)] + list(extra), input_text)


def door_columns():
    csv = os.path.join(BUILD, "data", "csv", "stage.csv")
    cells = open(csv, encoding="utf-8").read().replace("\n", ",").split(",")
    return {c.split(":")[0]: i % 1152 for i, c in enumerate(cells) if c.startswith("goal")}


def route_case(file, door, story_row, no_damage, min_time, min_defeats):
    script = os.path.join(ROUTES, file)
    if not check(os.path.exists(script), f"{file}: missing"):
        return
    end = last_frame(script)
    text = open(script, encoding="utf-8").read()
    text += "".join(f"{f} X\n" for f in range(end + 1, end + STORY_SKIP_FRAMES, 2))
    t = run(file[:-4], text, end + STORY_SKIP_FRAMES + RESULT_WAIT, ["--trace-objects"])
    if not t:
        return
    at_door = t[end - 1]
    bit = at_door["exitBit"]
    if door is not None:
        check(bit == 1 << (door - 1), f"{file}: exitBit {bit} at its last frame {end}")
    else:
        check(bit in (1, 2, 4, 8), f"{file}: no door at its last frame {end} (exitBit {bit})")
        story_row = {1: 3, 2: 4, 4: 5, 8: 6}.get(bit)
    check(first_frame(t, lambda x: x["exitBit"] != 0) == end, f"{file}: left the stage early")
    check(first_frame(t, lambda x: x["sceneNo"] == story_row) is not None,
          f"{file}: story row {story_row} never shown")
    hurt = [x["frame"] for x in t[:end] if x["player"] and x["player"]["hurtCount"] > 0]
    if no_damage:
        check(at_door["life"] == LIFE_MAX and not hurt,
              f"{file}: damaged (life {at_door['life']}, first hit frame {hurt[:1]})")
    check(at_door["timeLeft"] >= min_time,
          f"{file}: {at_door['timeLeft']} s left, wanted {min_time}")
    check(at_door["destroyCount"] >= min_defeats,
          f"{file}: {at_door['destroyCount']} hazards defeated, wanted {min_defeats}")
    if door == 4:
        kaede = lambda x: [o[1] for o in x["objs"] if o[0] == "kaede"]
        zone3 = first_frame(t, lambda x: any(k >= ZONE3_X for k in kaede(x)))
        check(zone3 is not None and zone3 <= end,
              f"{file}: the pursuer reaches column 826 at frame {zone3}, the door at {end}")
    shown = first_frame(t, lambda x: x["sceneNo"] == RESULT_ROW and x["bestScore"] > 0, end)
    if not check(shown is not None, f"{file}: the result never scored"):
        return
    r = t[shown - 1]
    same = all(r[k] == at_door[k] for k in ("exitBit", "timeLeft", "life", "destroyCount"))
    check(same, f"{file}: the result reads other values than the stage left")
    want = expected_total(bit, at_door["timeLeft"], at_door["life"], at_door["destroyCount"])
    check(r["bestScore"] == want, f"{file}: result total {r['bestScore']}, expected {want}")
    totals[file] = r["bestScore"]
    print(f"{file}: door {bit}, {at_door['timeLeft']} s left, life {at_door['life']}, "
          f"{at_door['destroyCount']} defeated, total {r['bestScore']}")


def caught_case(name, text, frames, before_frame=None, before_x=None):
    t = run(name, text, frames)
    if not t:
        return
    dying = first_frame(t, lambda x: x["stagePhase"] == 2, GO)
    if not check(dying is not None, f"{name}: never caught in {frames} frames"):
        return
    over = first_frame(t, lambda x: x["sceneNo"] == GAMEOVER_ROW, dying)
    check(over is not None, f"{name}: the death at frame {dying} is not the pursuer's catch")
    x = t[dying - 1]["player"]["x"]
    dashed = first_frame(t, lambda f: f["player"] and 100 in (f["player"]["rightDash"],
                                                               f["player"]["leftDash"]))
    check(dashed is None or dashed >= dying, f"{name}: dashes at frame {dashed}")
    if before_frame is not None:
        check(dying <= before_frame, f"{name}: caught at frame {dying}, after {before_frame}")
    if before_x is not None:
        check(x < before_x, f"{name}: caught at x {x}, past door 1 at x {before_x}")
    print(f"{name}: caught at frame {dying}, x {x:.0f}")


ONLY = sys.argv[2:]
for case in CASES:
    if not ONLY or case[0] in ONLY:
        route_case(*case)
if all(f in totals for f in OUTSCORES):
    check(totals[OUTSCORES[0]] > totals[OUTSCORES[1]],
          "%s scores %d, not more than %s's %d" % (OUTSCORES[0], totals[OUTSCORES[0]],
                                                   OUTSCORES[1], totals[OUTSCORES[1]]))
if ONLY:
    finish("stage routes " + " ".join(ONLY))
    sys.exit(0)
caught_case("stand_still", "", GO + 15 * CLOCK + 400, before_frame=GO + 15 * CLOCK)
walk = os.path.join(ROUTES, "walk_only.txt")
if os.path.exists(walk):
    door1_x = door_columns()["goal1"] * 32
    caught_case("walk_only", open(walk, encoding="utf-8").read(), last_frame(walk) + 600,
                before_x=door1_x)
finish("stage routes")
