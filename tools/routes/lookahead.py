#!/usr/bin/env python3
"""Finds a route to a door by looking ahead: every few frames it tries each
move (let the controller run, jump, hop, slide, dive kick, wait, ...) for a
second or so in a forked copy of the game, keeps the one that gets furthest
without failing, and plays on. Where every move fails it backs up to the
decision before and takes the next best there. Slower per frame than bot.py's
repair search, but it does not lose time it cannot win back (zone 3 is a race
against a pursuer as fast as the player).

Usage: lookahead.py BUILD_DIR DOOR OUT.txt [--defeat N] [--hurt-ok]
"""
import argparse
import copy
import os
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bot  # noqa: E402

L = {
    "decide_every": 12,  # frames between decisions
    "horizon": 75,  # frames each move is judged over
    "full_speed": 5.6,  # the controller alone is kept without trying others at this pace
    "defeat_worth": 200,  # pixels a defeat is worth when defeats are wanted
    "back_limit": 6,  # how many decisions a dead end may undo
}
MOVES = [("ctl", [])] + bot.CHANGES + [
    ("jump-short", [(12, "RIGHT X")]),
    ("dash-jump", [(6, "RIGHT"), (23, "RIGHT X")]),
    ("long-back", [(30, "LEFT")]),
]
FAIL = -1e9


class Search:
    def __init__(self, args):
        self.args = args
        grid, words = bot.load_map(os.path.join(args.build, "data", "csv", "stage.csv"))
        c, r = words["goal%d" % args.door][0]
        self.door = (c * bot.T["cell"] + 16, r * bot.T["cell"] + 16)
        self.grid = grid
        self.restart([])

    def restart(self, keys):
        """A fresh game with `keys` played; the controller follows along."""
        if getattr(self, "sim", None):
            self.sim.close()
        self.sim = bot.Sim(self.args.build, self.args.max_frames + 10, no_draw=True)
        self.ctl = bot.Controller(self.grid, self.door, True, self.args.defeat > 0)
        self.keys, self.t = [], None
        for k in keys:
            self.step_keys(k)

    def step_keys(self, k):
        if self.t is not None and self.t["player"] is not None:
            self.ctl.keys(self.t)  # keeps its state moving
        self.keys.append(k)
        self.t = self.sim.step(k)
        return self.t

    def outcome(self, t, frame):
        """("door"|"fail"|None, detail) for the trace line of `frame`."""
        if t is None:
            return "fail", "ended"
        if t["exitBit"]:
            if t["exitBit"] != 1 << (self.args.door - 1):
                return "fail", "other door"
            return ("door" if t["destroyCount"] >= self.args.defeat else "fail"), "door"
        p = t["player"]
        if t["stagePhase"] == 2 or p is None or p["lifeState"] != 1:
            return "fail", "dead"
        if frame >= bot.T["go"] and not self.args.hurt_ok and t["life"] < t["lifeMax"]:
            return "fail", "hurt"
        return None, None

    def play_move(self, move, ctl, t, frame, until):
        """Plays `move` then the controller to frame `until`; returns its score,
        the keys played and the last trace line."""
        pending = [k for n, k in move for _ in range(n)]
        keys = []
        while frame < until:
            frame += 1
            if t is None or t["player"] is None or frame < bot.T["go"]:
                k = ""
            elif pending:
                k = pending.pop(0)
                ctl.keys(t)
            else:
                k = ctl.keys(t)
            keys.append(k)
            t = self.sim.step(k)
            what, _ = self.outcome(t, frame)
            if what == "door":
                return 1e9 - frame, keys, t
            if what == "fail":
                return FAIL + frame, keys, t
        score = t["player"]["x"]
        if self.args.defeat:
            score += L["defeat_worth"] * t["destroyCount"]
        return score, keys, t

    def rank(self):
        """Scores every move from the current frame; best first."""
        frame = len(self.keys)
        until = frame + L["horizon"]
        scored = []
        for i, (name, move) in enumerate(MOVES):
            self.sim.send("fork")
            score, keys, _ = self.play_move(move, copy.deepcopy(self.ctl), self.t, frame, until)
            self.sim.send("exit")
            scored.append((score, -i, name, keys))
            if i == 0 and score > 1e8:
                break
            if i == 0 and score > FAIL / 2 and self.t["player"] is not None and \
                    score - self.t["player"]["x"] >= L["full_speed"] * L["horizon"] and \
                    not self.args.defeat:
                break
        scored.sort(reverse=True)
        return [(s, name, keys) for s, _, name, keys in scored]

    def run(self):
        decisions = []  # (frame, ranking, index taken)
        while len(self.keys) < self.args.max_frames:
            frame = len(self.keys)
            if frame < bot.T["go"] - 1:
                self.step_keys("")
                continue
            if frame // 120 != getattr(self, "saved_at", -1) and self.args.out:
                self.saved_at = frame // 120
                with open(self.args.out + ".partial", "w") as f:
                    f.write(bot.merged_script(self.keys))
            ranking = self.rank()
            choice = 0
            while ranking[choice][0] <= FAIL / 2:
                # A dead end: undo decisions until one has an untried move that lives.
                back = 0
                while decisions and back < L["back_limit"]:
                    f, rk, taken = decisions.pop()
                    back += 1
                    nxt = next((j for j in range(taken + 1, len(rk)) if rk[j][0] > FAIL / 2), None)
                    if nxt is not None:
                        print("dead end at %d: back to %d, %s" % (frame, f, rk[nxt][1]),
                              file=sys.stderr)
                        self.restart(self.keys[:f])
                        frame, ranking, choice = f, rk, nxt
                        break
                else:
                    print("no way on from frame %d" % frame, file=sys.stderr)
                    return None
            score, name, keys = ranking[choice]
            decisions.append((frame, ranking, choice))
            if score > 1e8:  # the door within the horizon
                for k in keys:
                    self.step_keys(k)
                return self.t
            n = max(L["decide_every"], len(keys) - L["horizon"] + L["decide_every"]) \
                if name != "ctl" else L["decide_every"]
            n = min(n, len(keys))
            if name != "ctl":
                print("%s at frame %d, x %.0f" % (name, frame + 1, self.t["player"]["x"]),
                      file=sys.stderr)
            for k in keys[:n]:
                self.step_keys(k)
                what, _ = self.outcome(self.t, len(self.keys))
                if what == "door":
                    return self.t
        return None


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("build")
    ap.add_argument("door", type=int, choices=[1, 2, 3, 4])
    ap.add_argument("out")
    ap.add_argument("--defeat", type=int, default=0)
    ap.add_argument("--hurt-ok", action="store_true")
    ap.add_argument("--max-frames", type=int, default=20000)
    args = ap.parse_args()
    s = Search(args)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    try:
        t = s.run()
    except SystemExit:
        t = None
    if t is None or not t["exitBit"]:
        with open(args.out + ".partial", "w") as f:
            f.write(bot.merged_script(s.keys))
        print("no route found", file=sys.stderr)
        sys.exit(1)
    with open(args.out, "w") as f:
        f.write("# door %d: found by tools/routes/lookahead.py; replay with --scene 1\n" % args.door)
        f.write(bot.merged_script(s.keys))
    print("door %d at frame %d, %d defeated, time left %d, life %d" % (
        args.door, len(s.keys), t["destroyCount"], t["timeLeft"], t["life"]))


if __name__ == "__main__":
    main()
