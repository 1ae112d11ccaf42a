"""The player on small fixture levels: countdown, walking, dash, jumps, special
moves, camera, damage floors, clock, pause, lifts and falling out of the map.
Usage: player_moves.py BUILD_DIR"""
import os

from stage_lib import check, finish, first_frame, near, run, WORK

GO = 121  # the countdown ends and play begins in this frame


def player(trace, frame):
    return trace[frame - 1]["player"]


def moves(trace, first, last, key="x"):
    return [player(trace, f)[key] - player(trace, f - 1)[key] for f in range(first, last + 1)]


def has_object(t, name):
    return any(o[0] == name for o in t["objs"])


# Countdown: four beats and nothing moves or reads input until frame 121, which
# already runs the normal update.
t = run("countdown", "floor.txt", "2-121 RIGHT\n", 130)
sounds = [(x["frame"], x["se"]) for x in t if x["se"]]
check(sounds == [(31, [59]), (61, [59]), (91, [59]), (121, [60])], f"countdown sounds {sounds}")
check(all(x["stagePhase"] == 3 for x in t[:GO - 1]) and t[GO - 1]["stagePhase"] == 0,
      "phase 3 until frame 120, 0 from 121")
check(player(t, GO - 1)["x"] == player(t, 2)["x"] == 112, "no move during the countdown")
check(player(t, GO)["x"] == 115, f"walks in frame 121: x {player(t, GO)['x']}")
check(player(t, 2)["y"] == 11 * 32 - 33, "feet on the bottom edge of the start cell")

# Jumps: held, released at once, and from a wading cell.
t = run("jump", "floor.txt", "130-170 X\n", 175)
y0 = player(t, 129)["y"]
check(y0 - min(player(t, f)["y"] for f in range(130, 175)) == 144, "a held jump rises 144")
check(t[129]["se"] == [0], "jump sound")
t = run("short_jump", "floor.txt", "130 X\n", 160)
check(player(t, 131)["vy"] == 1 and y0 - min(player(t, f)["y"] for f in range(130, 160)) == 12,
      "releasing jump on the first rising frame ends the rise")
t = run("wade_jump", "pond.txt", "130-205 RIGHT\n200-230 X\n", 240)
check(player(t, 199)["wading"] == 1, "standing in the pond wades")
check(near(moves(t, 190, 190)[0], 1.0), "wading walks a third of the speed")
check(player(t, 199)["y"] - min(player(t, f)["y"] for f in range(200, 240)) == 49,
      "a jump while wading rises 49")

# Dash: the double-tap window, the gain to 6, the skid after release.
t = run("dash19", "floor.txt", "130 RIGHT\n149-240 RIGHT\n", 240)
check(player(t, 149)["rightDash"] == 100 and t[148]["se"] == [8], "19 frames apart: a dash")
check(near(player(t, 228)["speed"], 6.0, 1e-9) and near(player(t, 240)["speed"], 6.0, 1e-9),
      f"80 dash frames reach 6.0 and stay: {player(t, 228)['speed']}")
t = run("dash20", "floor.txt", "130 RIGHT\n150 RIGHT\n", 152)
check(player(t, 150)["rightDash"] == 19, "20 frames apart: a new window, no dash")
t = run("skid", "floor.txt", "130 RIGHT\n149-200 RIGHT\n", 225)
check(near(player(t, 200)["speed"], 5.3, 1e-9) and player(t, 200)["vx"] == 5, "vx is floor(5.3)")
skid = moves(t, 201, 222)
check(skid[:6] == [5, 4, 4, 4, 4, 3] and sum(skid) == 45 and skid[19:] == [0, 0, 0],
      f"skid moves {skid}")
check(t[200]["se"] == [48], "the end of a dash on the ground sounds")

# Walking into a wall leaves the body's right edge on the wall's left edge.
t = run("wall_walk", "wall.txt", "130-200 RIGHT\n", 200)
check(player(t, 200)["x"] + 10 == 13 * 32, f"against the wall at x {player(t, 200)['x']}")

# Slides: from a crouch to the right (144) and to the left (156), and out of a
# dash, which carries on as a dash and refuses a second slide within 60 frames.
t = run("slide_right", "floor.txt", "130-160 DOWN\n132 Z\n", 170)
check(player(t, 131)["crouching"] == 1 and player(t, 133)["slideState"] == 2, "crouch, slide")
check(player(t, 170)["x"] - player(t, 132)["x"] == 144, "a slide to the right covers 144")
check(t[132]["se"] == [32], "slide sound")
t = run("slide_left", "floor.txt", "130-169 RIGHT\n175 LEFT\n180-210 DOWN\n182 Z\n", 215)
check(player(t, 182)["x"] - player(t, 215)["x"] == 156, "a slide to the left covers 156")
t = run("dash_slide", "floor.txt", "130 RIGHT\n132-240 RIGHT\n170 Z\n205 Z\n", 240)
check(player(t, 170)["slideState"] == 2, "attack during a dash slides")
resumed = first_frame(t, lambda x: x["player"]["slideState"] == 0, 171)
check(player(t, resumed)["rightDash"] == 100 and player(t, resumed)["speed"] < 4.0,
      "the slide goes on as a slower dash while right is held")
check(player(t, 206)["slideState"] == 0, "a second slide out of a dash within 60 frames is refused")

# Wall kick: 29 pushes of 4 pixels off the column-13 wall; in a narrow shaft a
# second wall stops it at once.
t = run("wall_kick", "wall.txt", "130-166 RIGHT\n150-160 X\n166 X\n", 200)
check(player(t, 166)["wallKickState"] == 2 and t[165]["se"] == [51], "wall kick starts")
check(player(t, 194)["x"] == player(t, 165)["x"] - 116 and player(t, 194)["wallKickState"] == 0,
      f"a wall kick pushes 116: {player(t, 165)['x']} -> {player(t, 194)['x']}")
t = run("wall_kick_short", "shaft.txt", "130-166 RIGHT\n150-160 X\n166 X\n", 200)
stop = first_frame(t, lambda x: x["player"]["wallKickState"] == 0, 167)
check(stop is not None and stop < 166 + 28, f"a second wall cuts the kick short (frame {stop})")
check(stop is not None and player(t, stop)["x"] - 10 == 5 * 32 + 31,
      "stopped with the body against the second wall")

# Dive kick: eight frames of rising, then 15 pixels a frame forward, the landing
# shake and sound, and 17 frames of recovery.
t = run("dive", "floor.txt", "130-140 X\n138 DOWN Z\n", 175)
check(player(t, 138)["diveState"] == 3 and player(t, 145)["diveState"] == 11, "dive begins at 7")
check(moves(t, 145, 149) == [15] * 5, "dives 15 pixels a frame")
check([player(t, f)["vy"] for f in range(145, 150)] == [16, 17, 18, 19, 20], "dive speeds")
land = first_frame(t, lambda x: x["screenShake"] == 5)
check(land is not None and t[land - 1]["se"] == [28] and player(t, land)["diveState"] == 13,
      "landing shakes the screen with sound 28")
check(land is not None and player(t, land + 16)["diveState"] == 29 and
      player(t, land + 17)["diveState"] == 0, "control returns 17 frames after landing")
shakes = [t[f - 1]["screenShake"] for f in range(land, land + 21)] if land else []
check(shakes[:5] == [5, -4.5, -4.5, 4, 4] and shakes[-1] == 0, f"the shake decays {shakes}")
t = run("dive_rebound", "wall.txt", "130-160 RIGHT\n161-175 X\n168 DOWN Z\n", 220)
rebound = first_frame(t, lambda x: x["player"]["diveState"] == 1000)
check(rebound is not None and 31 in t[rebound - 1]["se"], "a dive into a wall rebounds")
back = first_frame(t, lambda x: x["player"]["diveState"] == 0, rebound or 1)
# Fifteen rebound moves of 6, 5.6 ... 0.4 (the second also leaves the wall).
steps = moves(t, rebound + 2, back) if rebound and back else []
want = [-(5.2 - 0.4 * k) for k in range(13)]
check(back == (rebound or 0) + 14 and all(near(a, b, 1e-6) for a, b in zip(steps, want)),
      f"the rebound carries the player back: {steps}")

# Camera: still during a jump, then climbing 4 pixels a frame onto a ledge 96 higher.
t = run("camera", "ledge.txt", "130-150 RIGHT\n130-150 X\n", 200)
landed = first_frame(t, lambda x: x["player"]["y"] == 8 * 32 - 33, 131)
check(all(t[f - 1]["scroll"][1] == 76 for f in range(130, landed)), "no camera move in the air")
climb = [t[f - 1]["scroll"][1] - t[f - 2]["scroll"][1] for f in range(landed, landed + 26)]
check(climb == [-4] * 24 + [0, 0], f"the camera climbs {climb}")
check(t[129]["scroll"][0] == player(t, 130)["x"] - 256, "horizontally centred")

# Damage floor: a hit every 120 frames; thirteen hits of 10 kill; then the body
# falls and the continue menu appears 200 frames after death.
t = run("spikes", "spikes.txt", "", 1800, objects=True)
hits = [x["frame"] for i, x in enumerate(t[1:], 1) if x["life"] < t[i - 1]["life"]]
check(hits[:3] == [121, 241, 361] and len(hits) == 13, f"damage-floor hits {hits}")
check(t[hits[11] - 1]["life"] == 8 and t[hits[12] - 1]["life"] == 0, "12 hits leave 8, 13 kill")
dead = hits[12] if len(hits) == 13 else 1
check(t[dead - 1]["stagePhase"] == 2 and has_object(t[dead - 1], "pdie"), "death kind 1")
check(17 in t[dead - 1]["se"], "the hurt sound plays even on the killing hit")
menu = first_frame(t, lambda x: has_object(x, "hefect2"), dead)
check(menu == dead + 199, f"continue menu {menu} after death {dead}")
kb = moves(t, 122, 124)
check(kb == [-3, -3, -3], f"knock-back 3 pixels a frame against the facing: {kb}")

# Clock: 500, 499 after 60 running frames, standing still while paused; resuming
# from the pause menu restarts the music in the same frame.
t = run("pause", "floor.txt", "130 C\n200 Z\n", 270)
check(t[GO]["timeLeft"] == 500 and t[GO + 7]["timeLeft"] == 500, "the clock starts at 500")
check(t[129]["stagePhase"] == 1 and t[129]["se"] == [16] and not t[129]["music"][1], "paused")
check(all(x["timeLeft"] == 500 for x in t[129:199]), "the clock stands still while paused")
check(t[199]["stagePhase"] == 0 and t[199]["music"][1], "resumed with music")
# Frames 122-130 and 201-251 are the 60 running frames of the first second.
check(t[249]["timeLeft"] == 500 and t[250]["timeLeft"] == 499, "499 after 60 running frames")

# A rider moves with the lift: each frame by the lift's step of the frame before.
t = run("lift", "lift.txt", "", 400, objects=True)
riding = [f for f in range(150, 400) if player(t, f)["onLift"] == 1]
check(len(riding) > 200, f"rides the lift ({len(riding)} frames)")


def lift_x(f):
    return next(o[1] for o in t[f - 1]["objs"] if o[0] == "lift")


ok = all(near(player(t, f)["x"] - player(t, f - 1)["x"], lift_x(f - 1) - lift_x(f - 2), 1e-6)
         for f in riding[2:] if f - 1 in riding)
check(ok, "the rider's step is the lift's step of the previous frame")

# Falling: a gap with no floor kills and offers the continue menu, whose first
# choice reloads the stage at full life; a gap with ground far below does not.
t = run("gap_death", "gap.txt", "130-400 LEFT\n450 Z\n", 700, objects=True)
died = first_frame(t, lambda x: x["stagePhase"] == 2)
check(died is not None and has_object(t[died - 1], "pdie"), "falls out of the map")
menu = first_frame(t, lambda x: has_object(x, "hefect2"), died or 1)
check(menu == (died or 0) + 199, f"continue menu at {menu}")
again = first_frame(t, lambda x: x["player"] is not None and x["stagePhase"] == 3, 451)
check(again is not None and t[again - 1]["life"] == 128 and t[again - 1]["sceneNo"] == 1,
      "continue reloads the stage at full life")
t = run("gap_floor", "gap.txt", "130-300 RIGHT\n", 400)
check(player(t, 400) is not None and player(t, 400)["y"] == 29 * 32 - 33,
      "a fall onto ground far below is no death")

# Game over: confirm opens the continue menu; its two choices.
for keys, scene in (("60 Z\n70 Z\n", 1), ("60 Z\n65 DOWN\n70 Z\n", 0)):
    t = run(f"gameover_{scene}", "floor.txt", keys, 200, extra=["--scene", "10"])
    check(t[-1]["sceneNo"] == scene, f"game over -> continue -> scene {t[-1]['sceneNo']}")

finish("player moves")
