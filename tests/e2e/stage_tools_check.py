"""The stage's measuring tools on small made-up inputs whose answers are known:
the map rules (tests/e2e/stage_map_rules.py) on a fixture map, the pacing
measurements (tools/routes/pacing.py) on a fixture trace, and the main floor the
route bot's --upper keeps off (tools/routes/bot.py) on a fixture grid."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "routes"))
import bot  # noqa: E402
import pacing  # noqa: E402
import stage_map_rules as rules  # noqa: E402

failures = []


def check(cond, msg):
    if not cond:
        failures.append(msg)
        print("FAIL:", msg)


# ---- map rules: three zones of 60 columns, the ground on row 5 ----
rules.R.update(zones=[(0, 59), (60, 119), (120, 179)], river_zone=2, river_min=20,
               landmark_cols=8, alone_cols=12)
ROWS, COLS = 6, 180


def fixture():
    cells = [[-1] * COLS for _ in range(ROWS)]
    for c in range(COLS):
        cells[5][c] = 1
    words = []
    return cells, words


def by_rule(results):
    return {r["rule"]: r for r in results}


cells, words = fixture()
for c in range(130, 150):  # a river of 20 columns in zone 3, a pond of 10 in zone 2
    cells[5][c] = 450
for c in range(70, 80):
    cells[5][c] = 454
r = by_rule(rules.check(cells, words))
check(r["river"]["ok"] and "20 columns from column 130" in r["river"]["figure"],
      "a river of 20 columns in zone 3: " + r["river"]["figure"])
cells[5][140] = 1  # cut in two
r = by_rule(rules.check(cells, words))
check(not r["river"]["ok"] and "10 columns" in r["river"]["figure"],
      "a river cut in two is two short ones: " + r["river"]["figure"])

# Props: six kinds in zone 1, fences of touching cells one prop; a seventh bench
# is fine, but ten make one kind over 40%.
cells, words = fixture()
for c, v in ((2, 546), (8, 549), (10, 670), (14, 683), (16, 684), (18, 675)):
    cells[4][c] = v
for c in range(30, 36):
    cells[4][c] = 673  # one fence
r = by_rule(rules.check(cells, words))
check("zone 1: 7 kinds, 7 props" in r["props"]["figure"], "props counted: " + r["props"]["figure"])
for c in range(40, 58, 2):
    cells[4][c] = 670
r = by_rule(rules.check(cells, words))
check("most bench 10" in r["props"]["figure"] or "most bench" in r["props"]["figure"],
      "ten benches lead: " + r["props"]["figure"])
check(not r["props"]["ok"], "a kind over 40% breaks the props rule")

# Landmarks: a fountain and a playground in zone 1, a station in zone 2 and in 3.
cells, words = fixture()
cells[1][5], cells[1][20] = 1200, 1208
cells[0][70], cells[0][130] = 1456, 1456
r = by_rule(rules.check(cells, words))
f = r["landmarks"]["figure"]
check("zone 1: fountain, playground" in f and "in more than one zone: station front" in f
      and not r["landmarks"]["ok"], "landmarks: " + f)

# First meetings: a peel alone, a mole with a ball of another kind 10 columns on
# (another peel beside the first peel does not count), damage cells count as others.
cells, words = fixture()
words += [("banana", 10, 4), ("banana", 11, 4), ("mogura", 40, 4), ("sakka", 50, 4),
          ("maruta", 100, 4)]
cells[5][95] = 481
r = by_rule(rules.check(cells, words))
f = r["first meetings"]["figure"]
check("mole at 40 (ball at 50)" in f and "ball at 50 (mole at 40)" in f
      and "log at 100 (grill at 95)" in f and "peel" not in f.split(":", 1)[1],
      "first meetings: " + f)

# Set pieces come from the notes: three uses of one kind are one too many.
r = by_rule(rules.check(cells, words, [("peel deck", 1, 5), ("peel deck", 20, 25),
                                       ("peel deck", 90, 95), ("pond", 3, 9)]))
check(not r["set pieces"]["ok"] and "peel deck 3" in r["set pieces"]["figure"],
      "set pieces: " + r["set pieces"]["figure"])

# ---- pacing: a made-up run of 600 frames at 4 px a frame in zone 1 ----


def frame(i, px, kaede_x, vy=0.0, objs=(), **player):
    p = {"x": px, "y": 1000.0, "vx": 4.0, "vy": vy, "slideState": 0, "diveState": 0,
         "wallKickState": 0, "hurtCount": 0, "onLift": 0, "wading": 0, "lifeState": 1}
    p.update(player)
    return {"frame": 121 + i, "sceneNo": 1, "stagePhase": 0, "scroll": [px - 256, 800.0],
            "player": p, "objs": [["kaede", kaede_x, 1000.0, 1]] + list(objs)}


trace = []
for i in range(600):
    px = 1000.0 + 4 * i
    # She is on screen for the first 100 frames and again from 400 to 449.
    kx = px - 200 if i < 100 or 400 <= i < 450 else px - 2000
    vy = -12.0 if i in (50, 80, 300) else (1.0 if i in (51, 81, 301) else 0.0)
    # A peel standing at x 2200.
    # A door standing at x 3300, and a pigeon flying along under the life bar.
    objs = [["banana", 2200.0, 1000.0, 1], ["goal", 3300.0, 1000.0, 1],
            ["hato", px - 256 + 80, 820.0, 1]]
    trace.append(frame(i, px, kx, vy, objs, slideState=1 if i == 200 else 0))
res = pacing.measure(trace, None, [("peel deck", 100), ("peel deck", 200), ("pond", 110)])
check(res["frames"] == 600, "600 running frames: %s" % res["frames"])
check(res["pursuer_frames"][0] == 150 and len(res["pursuer_stretches"][0]) == 2,
      "two stretches on screen, 150 frames: %s %s" % (res["pursuer_frames"],
                                                      res["pursuer_stretches"]))
check(res["lead_min"][0] == 200 and res["lead_max"][0] == 2000, "lead %s / %s"
      % (res["lead_min"], res["lead_max"]))
check(res["moves"][0] == 4 and res["move_kinds"]["jump"] == 3 and res["move_kinds"]["slide"] == 1,
      "three jumps and a slide: %s" % res["move_kinds"])
check(res["bursts"] == [2, 1, 1], "bursts of moves 50+80, 200, 300: %s" % res["bursts"])
m = res["meetings"]
# Its box enters the view when 2200 - 10 < px + 256, px > 1934 (i 234); it is met
# when 2200 - 10 - 10 - px <= 64, px >= 2116 (i 279): 45 frames of warning.
check(len(m) == 1 and m[0]["kind"] == "banana" and abs(m[0]["warning_s"] - 45 / 60) < 1e-9,
      "one meeting with 45 frames of warning: %s" % m)

# A set piece is a new idea when its first use comes into view: column 100 (x 3200)
# once the view's right edge passes it, px - 256 + 512 > 3200 at i 487.
ideas = {what: frame for frame, _, what in res["ideas"]}
check(ideas.get("set piece peel deck") == 121 + 487 and ideas.get("set piece pond") == 121 + 567,
      "set pieces as new ideas: %s" % ideas)

# The door is wholly on screen once px + 256 >= 3330 (i 519) and reached once the
# player's body touches the box in front of it where UP enters it (px + 10 > 3300 -
# 30, i 566): 47 frames.
check(res["doors"] == [{"col": 103, "clear_s": 47 / 60, "longest_clear_s": 47 / 60,
                        "reached": True}],
      "the door clear of the HUD for 47 frames: %s" % res["doors"])
check(res["pigeon_under_hud"] == 1.0 and not any(m["under_hud"] for m in res["meetings"]),
      "the pigeon always under the life bar, the peel never: %s" % res["pigeon_under_hud"])
# Each move with its frame and the player's column (x 1200, 1320, 1800, 2200).
check(res["move_list"] == [(171, "jump", 37), (201, "jump", 41), (321, "slide", 56),
                           (421, "jump", 68)], "the moves listed: %s" % res["move_list"])

# She is on screen, or badged (behind, off screen, within 1024 px of the left edge),
# until she is neither; by then the player has got away only if she is beyond the
# badge's reach. Her lead under one screen in two stretches (frames 0-99, 400-449).
check(res["pursuer_shown_frames"][0] == 150 and abs(res["pursuer_shown_from_start_s"] - 100 / 60)
      < 1e-9 and res["pursuer_lost_got_away"] and res["lead_near_stretches"][0] == 2,
      "shown %s frames, %s s from the start, got away %s, %s stretches under 512 px"
      % (res["pursuer_shown_frames"], res["pursuer_shown_from_start_s"],
         res["pursuer_lost_got_away"], res["lead_near_stretches"]))
# lead (px) for 300 frames and after: badged 700 px behind, then out of reach (1400: the
# gap to the left edge is 1400 - 256 - 24); run ahead of the player and off screen.
for lead1, lead2, shown_frames, got_away in ((700, 1400, 300, True), (-400, -400, 0, False)):
    r = pacing.measure([frame(i, 1000.0 + 4 * i, 1000.0 + 4 * i - (lead1 if i < 300 else lead2))
                        for i in range(600)])
    check(r["pursuer_shown_frames"][0] == shown_frames and
          r["pursuer_lost_got_away"] == got_away,
          "lead %d then %d: shown %s frames, got away %s" % (lead1, lead2,
                                                            r["pursuer_shown_frames"],
                                                            r["pursuer_lost_got_away"]))

# ---- pacing: a hazard counts as seen only while it is drawn on screen, or its tell is ----
# A flat floor from row 33 (y 1056); the player runs at 4 px a frame from x 1000 with
# his feet on it. A mole buried under the floor at column 75 rises from frame 320
# (3 px a frame), a water jet at column 113 from frame 620 (5 px a frame), each with
# its top under the floor until then; a dropper's ball starts falling at column 132
# from just above the view at frame 770. Each is met when it comes within two cells.
# Without tells a buried hazard is first seen when it shows above the floor; with
# its tell (a molehill, a drain puddle, a crater) from the tell coming into view,
# and the ball from its crater's, before the ball itself was there.
TELL = {name: first for (first, _, _), name in pacing.TELLS.items() if first != 2168}
GROUND = 33 * 32


def tell_fixture(with_tells):
    cells = [[-1] * 200 for _ in range(40)]
    for c in range(200):
        for r in range(33, 40):
            cells[r][c] = 1
    if with_tells:
        cells[32][75] = TELL["mogura"]
        for dc in range(3):
            cells[32][112 + dc] = TELL["syoka"] + dc
            cells[32][131 + dc] = TELL["tekyu"] + dc
    return cells


def buried_run():
    out = []
    for i in range(900):
        px = 1000.0 + 4 * i
        mole_y = GROUND + 4 + 18 - 3 * max(0, i - 319)  # its top 4 px under the floor
        jet_y = GROUND + 4 + 144 - 5 * max(0, i - 619)
        objs = [["mogura", 75 * 32 + 16.0, mole_y, 1], ["syoka", 113 * 32 + 16.0, jet_y, 1]]
        if i >= 770:
            objs.append(["tekyu", 132 * 32 + 16.0, 800.0 - 32 + 6 * (i - 770), 1])
        t = frame(i, px, px - 2000, objs=objs)
        t["player"]["y"] = GROUND - 33.0
        out.append(t)
    return out


# name, with tells, frames of warning: the mole is met at i 332 (px 2416 - 26 - 64),
# shows above the floor at 321, its molehill comes into view at 287 (x 2400 < px +
# 256); the jet is met at 638 (px 3632 - 18 - 64), shows at 620, its puddle comes
# into view at 583; the ball is met at 791 (its box within two cells above the
# body), drawn from 770, its crater in view from 735.
TELL_CASES = [("mogura", False, 332 - 321), ("mogura", True, 332 - 287),
              ("syoka", False, 638 - 620), ("syoka", True, 638 - 583),
              ("ctekyu", False, 791 - 770), ("ctekyu", True, 791 - 735)]
runs = {w: pacing.measure(buried_run(), None, (), tell_fixture(w)) for w in (False, True)}
for kind, with_tells, frames in TELL_CASES:
    got = [m["warning_s"] * 60 for m in runs[with_tells]["meetings"] if m["kind"] == kind]
    check(len(got) == 1 and abs(got[0] - frames) < 1e-6,
          "%s %s its tell: %s frames of warning, wanted %d"
          % (kind, "with" if with_tells else "without", got, frames))

# ---- the bot's main floor: the top of each column's bottom run of solid cells ----
# Column 0 ground on row 39; 1 a deck over it (not a floor of its own); 2 a slope
# cell on the ground; 3 a floorless gap; 4 a block standing apart above the ground.
saved = dict(bot.T)
bot.T.update(cols=5, rows=40)
grid = [[-1] * 5 for _ in range(40)]
for c in (0, 1, 2, 4):
    grid[39][c] = 1
grid[30][1] = 721
grid[38][2] = 900
grid[20][4] = 1
floor = bot.main_floor(grid)
check(floor == [39 * 32, 39 * 32, 38 * 32, None, 39 * 32],
      "the bot's main floor (decks and blocks above it ignored, slopes counted): %s" % floor)
bot.T.clear()
bot.T.update(saved)

if failures:
    print("FAIL: %d checks of the stage tools" % len(failures))
    sys.exit(1)
print("stage tools: map rules and pacing measure their fixtures right")
