#!/usr/bin/env python3
"""A newcomer plays the stage, for testing it as a first-time player meets it.

It steers `quillomere-sim --scene 1 --steer` frame by frame: a second after "GO!"
it starts to dash right and keeps dashing; it jumps what is in front of it (a
wall, a drop, water, a hazard on its way), slides under what is low (a hazard
at the waist that a jump would meet), waits while a water jet stands up in its
way, waits at the edge of a gap for a lift and rides it, and presses UP at
door 1. It knows only what is drawn on screen: the map's cells and the objects
inside the 512 x 384 view, a hazard hidden behind the ground only once some of
it shows, or its tell. Nothing is known until it has been on screen for the
reaction time, plus a seeded jitter of up to a tenth of a second; each jump's
distance varies by the same seed. The run ends at door 1 (or the door given),
when the player is caught, dies or falls, after 10 s without progress, or at the
frame limit.

Usage: novice.py BUILD [--seeds N] [--first-seed K] [--reaction S] [--door N]
                 [--frames N] [--json]
Prints one line a seed: the seed, the furthest column, how the run ended; then
how many reached the door and how many passed column 300.
"""
import argparse
import json
import os
import random
import sys

from bot import floor_like, load_map, solid
from pacing import HALF, Sight
from steer import Steer

T = {  # the newcomer's figures, in map pixels and frames
    "cell": 32,
    "go": 121,  # the first frame after the countdown
    "start_after": 60,  # it starts a second after "GO!"
    "reaction": 0.25,  # seconds before something drawn is known
    "jitter": 6,  # up to this many frames more, by the seed
    "half_w": 10,
    "half_h": 33,
    "look": 40,  # a thing this far ahead of the body (plus 12 frames at the speed) is jumped
    "look_frames": 12,
    "spread": 12,  # each jump's distance varies by up to this many px either way
    "slide_gap": 19,  # a hazard whose bottom is this far over the feet is slid under
    "jump_frames": 22,  # jump held this long
    "stuck": 600,  # no progress in this long ends the run
    "door_reach": 26,
    "lift_reach": 40,  # the lift this close to the gap's edge, the jump onto it starts
    "fps": 60,
    "past_col": 300,  # the slower newcomer is measured by passing this column
}
HAZARDS = {"banana", "ctekyu", "hato", "ktekyu", "maruta", "mogura", "sakana", "sakka", "syoka",
           "tekyu", "ueki"}
WADING = {450, 454}


class Newcomer:
    def __init__(self, grid, words, door, seed, reaction):
        self.grid = grid
        c, r = words["goal%d" % door][0]
        self.door = (c * T["cell"] + 16, r * T["cell"] + 16)
        self.rng = random.Random(seed)
        self.delay = round(reaction * T["fps"])
        self.history = []  # traces of past frames, for what was drawn then
        self.known = {}  # (name, rounded x) -> frame it becomes known
        self.jump_left = self.tap = 0
        self.up = False
        self.spread = self.rng.uniform(-T["spread"], T["spread"])
        self.sight = None

    def cell(self, c, r):
        if 0 <= r < len(self.grid) and 0 <= c < len(self.grid[0]):
            return self.grid[r][c]
        return -1

    def seen_edge(self, now):
        """The right edge of the view as it was a reaction time ago: terrain beyond
        it is not known yet."""
        past = self.history[max(0, now - self.delay)]
        return past["scroll"][0] + 512

    def known_hazards(self, now):
        """Hazards drawn on screen (or shown by their tell) a reaction time ago and
        for the jitter before: (name, x, y, drawn itself) as they were then."""
        i = max(0, now - self.delay)
        past = self.history[i]
        out = []
        for name, x, y, life in past.get("objs", []):
            if name not in HAZARDS or life != 1 or not self.sight.seen(i, name, x, y):
                continue
            key = (name, round(x / 64))
            when = self.known.setdefault(key, i + self.rng.randint(0, T["jitter"]))
            if i >= when:
                out.append((name, x, y, self.sight.drawn(i, name, x, y)))
        return out

    def ahead_blocked(self, p, edge):
        """A wall, a drop or water just ahead, as far as the view showed it."""
        reach = p["x"] + T["half_w"] + T["look"] / 2 + abs(p["vx"]) * 2
        if reach > edge:
            return False
        c = int(reach // T["cell"])
        top = int((p["y"] - T["half_h"]) // T["cell"])
        feet = int((p["y"] + T["half_h"] - 1) // T["cell"])
        if any(solid(self.cell(c, r)) for r in range(top, feet + 1)):
            return "wall"
        below = [self.cell(c, r) for r in range(feet + 1, feet + 5)]
        if not any(floor_like(v) for v in below):
            return "gap"
        if 480 <= below[0] <= 486:
            return "drop"
        if p["wading"] == 0 and below[0] in WADING:
            return "water"
        return False

    def lift_near_edge(self, t, p):
        for name, x, y, _ in t.get("objs", []):
            if name == "lift" and abs(x - p["x"]) < T["lift_reach"] + 60 and \
                    -3 * T["cell"] < (p["y"] + T["half_h"]) - (y - 8) < T["cell"]:
                return True
        return False

    def keys(self, now, t):
        p = t["player"]
        if p is None or t["stagePhase"] != 0 or t["frame"] < T["go"] + T["start_after"]:
            return ""
        dx, dy = self.door
        if abs(p["x"] - dx) < T["door_reach"] and abs(p["y"] - dy) < 48:
            self.up = not self.up
            return "UP" if self.up else ""
        grounded = p["vy"] == 0 or p["onLift"]
        if self.jump_left > 0:
            self.jump_left -= 1
            return "RIGHT X"
        if p["onLift"]:
            # Ride to the far end of the swing, then jump off ahead.
            lifts = [o for o in t["objs"] if o[0] == "lift"]
            prev = self.history[now - 1] if now else t
            before = [o for o in prev.get("objs", []) if o[0] == "lift"]
            if lifts and before:
                lx = min(lifts, key=lambda o: abs(o[1] - p["x"]))[1]
                bx = min(before, key=lambda o: abs(o[1] - p["x"]))[1]
                if lx <= bx:
                    self.jump_left = T["jump_frames"]
                    return "RIGHT X"
            return ""
        edge = self.seen_edge(now)
        reach = T["look"] + T["look_frames"] * abs(p["vx"]) + self.spread
        head, feet = p["y"] - T["half_h"], p["y"] + T["half_h"]
        for name, x, y, drawn in self.known_hazards(now):
            hw, hh = HALF[name]
            front = x - hw - (p["x"] + T["half_w"])
            if not -hw < front < reach or y + hh < head - 8 or y - hh > feet:
                continue  # behind, far, over the head or under the feet
            if name == "syoka":
                if drawn and grounded:
                    return ""  # a jet standing up: wait for it to go down
                continue
            low = y + hh < feet - T["slide_gap"]
            if grounded and low and p["slideState"] == 0:
                return "RIGHT Z" if p["rightDash"] == 100 else "DOWN Z"
            if grounded and not low:
                return self.jump()
        if grounded:
            what = self.ahead_blocked(p, edge)
            if what == "gap" and any(o[0] == "lift" for o in t.get("objs", [])):
                if self.lift_near_edge(t, p):
                    return self.jump()
                return ""  # wait at the edge for the lift
            if what:
                return self.jump()
        # Keep dashing: let go of RIGHT for a frame and press it again.
        if p["rightDash"] != 100 and p["slideState"] == 0 and grounded:
            self.tap += 1
            if self.tap % 4 == 1:
                return ""
        return "RIGHT"

    def jump(self):
        self.jump_left = T["jump_frames"] - 1
        self.spread = self.rng.uniform(-T["spread"], T["spread"])
        return "RIGHT X"


def play(build, grid, words, seed, reaction, door, frames):
    """One newcomer's run: (furthest column, how it ended)."""
    sim = Steer(build, ["--scene", "1", "--frames", str(frames + 10), "--trace-objects",
                        "--no-draw"])
    me = Newcomer(grid, words, door, seed, reaction)
    me.sight = Sight(me.history, grid)
    best_x, best_at, ended = 0.0, 0, "time"
    t = None
    try:
        for frame in range(1, frames + 1):
            k = me.keys(len(me.history) - 1, t) if t is not None else ""
            t = sim.step(k)
            if t is None:
                break
            me.history.append(t)
            if t["exitBit"]:
                ended = "door %d" % t["exitBit"].bit_length()
                break
            p = t["player"]
            if t["sceneNo"] != 1 or p is None or p["lifeState"] != 1 or t["stagePhase"] == 2:
                ended = "caught" if t["stagePhase"] == 2 else "down"
                break
            if p["x"] > best_x + 1:
                best_x, best_at = p["x"], frame
            elif frame - best_at > T["stuck"] and frame > T["go"] + T["start_after"]:
                ended = "stuck"
                break
    finally:
        sim.close()
    return int(best_x // T["cell"]), ended


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("build")
    ap.add_argument("--seeds", type=int, default=10)
    ap.add_argument("--first-seed", type=int, default=1)
    ap.add_argument("--reaction", type=float, default=T["reaction"])
    ap.add_argument("--door", type=int, default=1)
    ap.add_argument("--frames", type=int, default=9000)
    ap.add_argument("--json", action="store_true")
    a = ap.parse_args()
    grid, words = load_map(os.path.join(a.build, "data", "csv", "stage.csv"))
    door_col = words["goal%d" % a.door][0][0]
    rows = []
    for seed in range(a.first_seed, a.first_seed + a.seeds):
        col, ended = play(a.build, grid, words, seed, a.reaction, a.door, a.frames)
        rows.append({"seed": seed, "furthest": col, "ended": ended})
        if not a.json:
            print("seed %3d  furthest column %4d  %s" % (seed, col, ended), flush=True)
    reached = sum(1 for r in rows if r["ended"] == "door %d" % a.door)
    past = sum(1 for r in rows if r["furthest"] >= T["past_col"])
    if a.json:
        print(json.dumps({"reaction": a.reaction, "door": a.door, "door_col": door_col,
                          "runs": rows, "reached": reached, "past": past}))
    else:
        print("reaction %.2f s: door %d reached in %d of %d, column %d passed in %d"
              % (a.reaction, a.door, reached, len(rows), T["past_col"], past))
    return 0


if __name__ == "__main__":
    sys.exit(main())
