"""The whole game in one run of the runner from a fresh save folder: title, the
opening (skipped), the stage by the door-4 route, its story read to the end,
the true ending, the result, back to the title, which shows the best score
saved in datasave.dat.
Usage: whole_game.py BUILD_DIR"""
import os
import struct
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                                "routes"))
from steer import Steer  # noqa: E402

BUILD = sys.argv[1]
ROUTE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "routes",
                     "door4.txt")
ROWS = {"title": 0, "stage": 1, "opening": 2, "door4_story": 6, "result": 8, "ending": 9}
REVEAL_FRAMES = 480  # the result's lines and total are all shown after this
LIMIT = 40000  # frames: a safety net, the run takes about half of it
failures = []


def check(cond, msg):
    if not cond:
        failures.append(msg)
        print("FAIL:", msg)
    return cond


def route_keys(path):
    keys = {}
    for line in open(path, encoding="utf-8"):
        f = line.split("#")[0].split(None, 1)
        if not f:
            continue
        a, _, b = f[0].partition("-")
        for k in range(int(a), int(b or a) + 1):
            keys[k] = f[1].strip() if len(f) > 1 else ""
    return keys, max(keys)


class Game:
    def __init__(self, save):
        # no drawing: the title's drawing of the score has its own test
        self.sim = Steer(BUILD, ["--frames", str(LIMIT), "--save", save, "--no-draw"])
        self.t = None
        self.frame = 0

    def step(self, keys=""):
        t = self.sim.step(keys)
        if t is None:
            raise RuntimeError("the runner stopped at frame %d" % self.frame)
        self.frame += 1
        self.t = t
        return t

    def until(self, pred, keys_at, most, what):
        """Steps with keys_at(i) until pred(trace); False after `most` frames."""
        for i in range(most):
            if pred(self.step(keys_at(i))):
                return True
        check(False, "%s: not reached by frame %d (scene %d)" % (what, self.frame,
                                                                self.t["sceneNo"]))
        return False

    def close(self):
        self.sim.close()


def main():
    save = tempfile.mkdtemp(prefix="qm-whole-")
    g = Game(save)
    every_other = lambda key: (lambda i: key if i % 2 == 0 else "")
    in_scene = lambda row: (lambda t: t["sceneNo"] == row and t["mainState"] == 1)
    try:
        ok = g.until(in_scene(ROWS["title"]), lambda i: "", 200, "title")
        ok = ok and g.until(in_scene(ROWS["opening"]), every_other("Z"), 600, "opening")
        ok = ok and g.until(lambda t: t["sceneNo"] == ROWS["stage"] and t["player"] is not None,
                            every_other("X"), 600, "stage")
        if not ok:
            return
        # This frame is the first of the stage, frame 1 of a --scene 1 run.
        keys, last = route_keys(ROUTE)
        check(g.t["stagePhase"] == 3, "the countdown runs in the stage's first frame")
        for k in range(2, last + 1):
            g.step(keys.get(k, ""))
        check(g.t["exitBit"] == 8, "door 4 taken (exitBit %d)" % g.t["exitBit"])
        stage = dict(g.t)
        # Read the story to its end: hold DOWN (fast text), press Z for each line.
        ok = g.until(in_scene(ROWS["door4_story"]), lambda i: "", 300, "door 4's story")
        ok = ok and g.until(in_scene(ROWS["ending"]),
                            lambda i: "DOWN Z" if i % 2 == 0 else "DOWN", 20000, "true ending")
        ok = ok and g.until(in_scene(ROWS["result"]), every_other("Z"), 2000, "result")
        if not ok:
            return
        for _ in range(REVEAL_FRAMES):
            g.step()
        total = g.t["bestScore"]
        check(total > 0, "the result scored")
        check(all(g.t[k] == stage[k] for k in ("exitBit", "timeLeft", "life", "destroyCount")),
              "the result reads what the stage left")
        # The total shown: a press opens the menu, DOWN picks the title, Z confirms.
        for k in ["Z"] + [""] * 5 + ["DOWN"] + [""] * 5 + ["Z"]:
            g.step(k)
        ok = g.until(in_scene(ROWS["title"]), lambda i: "", 300, "back to the title")
        for _ in range(60):
            g.step()
        check(g.t["bestScore"] == total, "the title holds the best score %d (has %d)"
              % (total, g.t["bestScore"]))
        data = open(os.path.join(save, "datasave.dat"), "rb").read()
        check(len(data) == 4 and struct.unpack("<i", data)[0] == total,
              "datasave.dat holds %d: %r" % (total, data))
        print("whole game: door 4 with %d s left, total %d, back on the title at frame %d"
              % (stage["timeLeft"], total, g.frame))
    finally:
        g.close()


main()
if failures:
    print("%d failure(s)" % len(failures))
    sys.exit(1)
print("PASS: the whole game")
