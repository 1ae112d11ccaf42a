#!/usr/bin/env python3
"""Boards a swinging lift for a route, where the route bot alone would run past
it (a lift only pays once the ground beyond turns slow, too late for the bot's
search to look back to the ledge).

Plays an input script up to a frame, then the bot's controller until the player
stands on the ledge before the lift; then tries each wait there, shortest first,
and, once it has ridden the lift to the top of its swing, each wait more there
before the controller goes on, and keeps the first after which the player rides
the lift once and from it lands on a floor at least two rows over the main floor
past a given column, unhurt and uncaught. Writes the script up to that landing;
the bot finds the rest: `bot.py BUILD DOOR OUT --prefix LIFT_OUT:FRAME` (FRAME is
printed).

Usage: lift.py BUILD SCRIPT:FRAME OUT --ledge A-B --land COL [--door N]
               [--climb A-B] [--max-wait FRAMES]
  --ledge A-B  columns of the ledge: the wait starts once the player stands there
  --land COL   the landing must be at or past this column
"""
import argparse
import copy
import os
import sys

import bot

L = {
    "rise": 2,  # rows over the main floor that count as up
    "after": 400,  # frames after the wait a landing is looked for
    "max_wait": 240,  # a swing of the lift is 240 frames
    "wait_step": 2,
    "board_within": 150,  # frames after the wait the controller has to get on the lift
    "max_ride": 150,  # frames the player may stand still on the lift before going on
    "ride_step": 3,
}


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("build")
    ap.add_argument("prefix")
    ap.add_argument("out")
    ap.add_argument("--ledge", required=True)
    ap.add_argument("--land", type=int, required=True)
    ap.add_argument("--door", type=int, default=4, choices=[1, 2, 3, 4])
    ap.add_argument("--climb")
    ap.add_argument("--max-wait", type=int, default=L["max_wait"])
    a = ap.parse_args()
    grid, words = bot.load_map(os.path.join(a.build, "data", "csv", "stage.csv"))
    c, r = words["goal%d" % a.door][0]
    door = (c * bot.T["cell"] + 16, r * bot.T["cell"] + 16)
    climb = tuple(int(v) for v in a.climb.split("-")) if a.climb else None
    ledge = [int(v) * bot.T["cell"] for v in a.ledge.split("-")]
    script, last = a.prefix.rsplit(":", 1)
    last = int(last)
    prefix = bot.script_keys(script, bot.T["go"], last)

    sim = bot.stage_sim(a.build, 20000)
    ctl = bot.Controller(grid, door, True, 0, climb)
    keys, t = [], None
    while True:  # the script, then the controller, up to standing on the ledge
        frame = len(keys) + 1
        if t is None or frame < bot.T["go"]:
            k = ""
        elif frame <= last:
            k = prefix[frame - bot.T["go"]]
            ctl.keys(t)
        else:
            k = ctl.keys(t)
        keys.append(k)
        t = sim.step(k)
        p = t and t["player"]
        if t is None or frame > last and (p is None or t["stagePhase"] != 0) or \
                frame > last + 2000:
            sys.exit("lift: the run ends at frame %d before the ledge" % frame)
        if frame > last and p["vy"] == 0 and ledge[0] <= p["x"] < ledge[1] + bot.T["cell"]:
            break
    on_ledge = len(keys)
    sim.send("fork")  # kept: standing on the ledge
    for wait in range(0, a.max_wait + 1, L["wait_step"]):
        board = play(sim, copy.deepcopy(ctl), t, wait, "board")
        if board["boarded"]:
            sim.send("fork")  # kept: just on the lift
            for ride in range(0, L["max_ride"] + 1, L["ride_step"]):
                end = play(sim, copy.deepcopy(board["ctl"]), board["t"], ride, "land", a.land,
                           grid)
                if end["landed"]:
                    with open(a.out, "w", encoding="utf-8") as f:
                        f.write("# boards the lift after a wait of %d frames and rides it %d more: "
                                "tools/routes/lift.py\n" % (wait, ride))
                        f.write(bot.merged_script(keys + board["keys"] + end["keys"]))
                    n = on_ledge + len(board["keys"]) + len(end["keys"])
                    print("lift: waits %d frames from frame %d, rides %d more; lands at frame %d"
                          % (wait, on_ledge, ride, n))
                    return 0
                sim.send("exit")
                sim.send("fork")
            sim.send("exit")  # back on the lift
        sim.send("exit")  # back on the ledge
        sim.send("fork")
    sys.exit("lift: no wait up to %d frames boards the lift and lands" % a.max_wait)


def lift_height(t):
    """The y of the lift the player stands on (the nearest one), or None."""
    p = t["player"]
    lifts = [(abs(o[1] - p["x"]), o[2]) for o in t.get("objs", []) if o[0] == "lift"]
    return min(lifts)[1] if lifts and p["onLift"] else None


def play(sim, ctl, t, wait, goal, land=None, grid=None):
    """Stands still `wait` frames, then lets the controller play until the goal:
    "board" (on the lift) or "land" (standing up past column `land` after a ride)."""
    keys, left = [], False
    out = {"boarded": False, "landed": False, "keys": keys, "ctl": ctl}
    limit = wait + (L["board_within"] if goal == "board" else L["after"])
    # On the lift the player first rides to the top of its swing (until it stops
    # rising), then waits `wait` frames more.
    rising, lift_y = goal == "land", None
    i = 0
    while i < limit:
        if rising:
            y = lift_height(t)
            rising = y is not None and (lift_y is None or y < lift_y)
            lift_y = y
        idle = rising or i < wait
        k = "" if idle else ctl.keys(t)
        if idle:
            ctl.keys(t)  # keeps its state moving
        if not rising:
            i += 1
        keys.append(k)
        t = sim.step(k)
        p = t and t["player"]
        if t is None or p is None or t["stagePhase"] != 0 or p["lifeState"] != 1 or \
                t["life"] < t["lifeMax"]:
            return out
        if goal == "board" and p["onLift"] and i > wait:
            out.update(boarded=True, t=t)
            return out
        if goal == "land":
            left |= not p["onLift"]
            if left and p["onLift"]:
                return out  # back on the lift: not one clean ride
            if left and p["vy"] == 0:
                col = int(p["x"] // bot.T["cell"])
                floor = bot.main_floor(grid)[col]
                out["landed"] = col >= land and (
                    floor is None or p["y"] + bot.T["half_h"] <= floor - L["rise"] * bot.T["cell"])
                return out  # the first floor after the lift is the landing, or not
    return out


if __name__ == "__main__":
    sys.exit(main())
