"""Hazards, the pursuer and the goal doors in the running game, on small fixture
levels: a stomp, a slide through a peel and a walk into one, the pursuer's jump
over a wall and her catch of a blinking player through game over to the continue
menu, each door into its story scene, and the iron ball's bounce.
Usage: hazards_stage.py BUILD_DIR"""
import os

import picture
from stage_lib import check, finish, first_frame, run, LEVELS, WORK

STOMP_SE, STRIKE_SE, SHOVE_SE, BOUNCE_SE = 15, 29, 71, 1


def objs(t, frame, name):
    return [o for o in t[frame - 1]["objs"] if o[0] == name and o[3] <= 1]


def player(t, frame):
    return t[frame - 1]["player"]


# Walking off a ledge onto a hovering pigeon: the player bounces at -10, the
# pigeon is defeated with the stomp sound and falls upside down where it was.
t = run("stomp", "hz_stomp.txt", "122-200 RIGHT\n", 200, objects=True)
f = first_frame(t, lambda x: x["destroyCount"] == 1)
check(f is not None and STOMP_SE in t[f - 1]["se"] and player(t, f)["vy"] == -10,
      "a stomp bounces the player with the stomp sound")
if f:
    check(not objs(t, f, "hato") and len(objs(t, f, "edie")) == 1, "the pigeon leaves its remains")
    xs = [objs(t, g, "edie")[0][1] for g in range(f, f + 10)]
    ys = [objs(t, g, "edie")[0][2] for g in range(f, f + 10)]
    check(len(set(xs)) == 1 and ys == sorted(ys) and t[f - 1]["life"] == 128,
          f"remains fall straight down: {xs[:3]} {ys[:3]}")

# A slide strikes the first peel (defeated, it flies off away from the player);
# walking into the second shoves the player, and that peel breaks uncounted.
t = run("peel", "hz_peel.txt", "130-160 DOWN\n132 Z\n200-290 RIGHT\n", 300, objects=True,
        shots=[(141, os.path.join(WORK, "peel_slide.png"))])
hit = first_frame(t, lambda x: x["destroyCount"] == 1)
check(hit is not None and player(t, hit)["slideState"] == 2 and STRIKE_SE in t[hit - 1]["se"],
      "the slide strikes the peel with the strike sound")
if hit:
    flight = [objs(t, g, "edie")[0][1] for g in range(hit, hit + 4)]
    check(flight[1] - flight[0] == 6 and flight[0] > player(t, hit)["x"],
          f"the peel flies off away from the player: {flight}")
touch = first_frame(t, lambda x: not objs(t, x["frame"], "banana"), 200)
# The player's reaction, with its sound, starts in its next update.
check(touch is not None and SHOVE_SE in t[touch]["se"], "walking into a peel shoves the player")
check(t[-1]["destroyCount"] == 1 and t[-1]["life"] == 128,
      "a peel broken by touch is no defeat and costs no life")

# The pursuer runs at a wall, jumps it and lands beyond it.
t = run("chase_wall", "hz_chase_wall.txt", "", 300, objects=True,
        shots=[(178, os.path.join(WORK, "kaede_run.png")),
               (207, os.path.join(WORK, "kaede_jump.png"))])
path = [objs(t, g, "kaede")[0] for g in range(121, 250)]
top = min(p[2] for p in path)
check(top < 8 * 32 - 33, f"she jumps higher than the wall (top y {top})")
check(all(p[1] <= 9 * 32 - 8 for p in path if p[2] > 8 * 32 - 33 + 2 and p[1] < 300),
      "she never passes through the wall")
caught = first_frame(t, lambda x: x["stagePhase"] == 2)
check(caught is not None and objs(t, caught, "pdie"), "and catches the player beyond it")

# A player blinking after a hit on the damage floor is caught all the same:
# game over, then confirm opens the continue menu, whose first choice replays.
presses = "".join(f"{f} Z\n" for f in range(400, 600, 10))
t = run("catch", "hz_catch.txt", presses, 600, objects=True)
caught = first_frame(t, lambda x: x["stagePhase"] == 2)
check(caught is not None and 0 < player(t, caught)["hurtCount"] < 100,
      "caught while blinking")
over = first_frame(t, lambda x: x["sceneNo"] == 10, caught or 1)
check(over is not None and caught is not None and over > caught + 100, f"game over at {over}")
menu = first_frame(t, lambda x: any(o[0] == "hefect2" for o in x["objs"]), over or 1)
check(menu is not None and t[menu - 1]["sceneNo"] == 10, "confirm opens the continue menu")
again = first_frame(t, lambda x: x["sceneNo"] == 1 and x["player"] is not None, menu or 1)
check(again is not None and t[again - 1]["life"] == 128, "its first choice replays the stage")

# Each door: Up during the countdown and Up held while walking in do nothing; a
# fresh press in the zone clears the stage into the door's own story scene.
with open(os.path.join(LEVELS, "hz_door.txt")) as f:
    door_art = f.read()
for n in (1, 2, 3, 4):
    level = os.path.join(WORK, f"door{n}.txt")
    with open(level, "w") as f:
        f.write(door_art.replace("g=goal1", f"g=goal{n}"))
    shots = []
    if n == 1:
        shots = [(200, os.path.join(WORK, "door_fade.png")),
                 (250, os.path.join(WORK, "door_story.png"))]
    t = run(f"door{n}", level, "60 UP\n122-170 RIGHT UP\n171-180 UP\n190 UP\n", 320,
            objects=True, shots=shots)
    check(all(x["stagePhase"] in (0, 3) and x["exitBit"] == 0 for x in t[:189]),
          f"door {n}: not opened before the fresh press")
    check(t[189]["stagePhase"] == 4 and t[189]["exitBit"] == 1 << (n - 1),
          f"door {n}: cleared with bit {t[189]['exitBit']}")
    check(not t[189]["music"][1] and objs(t, 190, "feedout"), f"door {n}: music stops, fade")
    story = first_frame(t, lambda x: x["sceneNo"] != 1)
    check(story is not None and t[story - 1]["sceneNo"] == n + 2 and
          all(x["sceneNo"] == n + 2 for x in t[story - 1:]), f"door {n}: story scene row {n + 2}")

# The far door blinks every 10 frames once the stage runs.
shots = [(f, os.path.join(WORK, f"door_blink{f}.png")) for f in (135, 145)]
t = run("door_blink", "hz_door.txt", "", 145, shots=shots)
_, _, off = picture.load(shots[0][1])
_, _, on = picture.load(shots[1][1])
door = [(x, y) for y in range(190, 284) for x in range(450, 512)]
differ = sum(1 for x, y in door if off[y][x] != on[y][x])
check(differ > 1000, f"the door blinks ({differ} pixels change)")

# The dropper's ball: its first bounce shakes the screen by 5 with the bounce
# sound, once per ball.
t = run("gallery", "hz_gallery.txt", "", 400,
        shots=[(150, os.path.join(WORK, "gallery150.png")),
               (200, os.path.join(WORK, "gallery200.png"))])
bounces = [x["frame"] for x in t if BOUNCE_SE in x["se"]]
check(len(bounces) >= 2 and all(t[f - 1]["screenShake"] == 5 for f in bounces),
      f"each bounce shakes the screen by 5: {bounces}")
check(all(b - a == 120 for a, b in zip(bounces, bounces[1:])), "one ball every 120 frames")
check(all(x["life"] == 128 for x in t), "behind the pillar nothing reaches the player")

print("screenshots in", WORK)
finish("hazards on the stage")
