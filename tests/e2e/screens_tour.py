"""Every screen of the game in one language, from a fresh save folder: the title,
the quit question over it and over its menu, how to play (the goal and the
moves) and the options, the key configuration (idle, a chosen cell, waiting for
a key), the opening with its key line, the quit question over it, and its lines,
the stage paused just after "GO!", the pause menu, its how-to pages and the quit
question over it, the door-4 story read line by line, the true ending, the
result with "Play again?" and the quit question over it, and a second run caught
by the pursuer for the game over with its prompt, the quit question over it and
the continue menu. No frame may miss a glyph."""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                                "routes"))
from steer import Steer  # noqa: E402

BUILD, OUT = sys.argv[1], sys.argv[2]
LANG = sys.argv[3] if len(sys.argv) > 3 else ""
ROUTES = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "routes")
ROWS = {"title": 0, "stage": 1, "opening": 2, "door4_story": 6, "result": 8, "ending": 9,
        "gameover": 10, "kconf": 11}
LIMIT = 60000
REVEAL = 200  # fast-forward frames for one part of a line: more than any needs
failures = []


def check(cond, msg):
    if not cond:
        failures.append(msg)
        print("FAIL:", msg)
    return cond


def lang_args():
    return ["--lang", LANG] if LANG else []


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


class Tour:
    """Steers one run, keeping each frame's keys and the frames to picture."""

    def __init__(self, save):
        self.sim = Steer(BUILD, ["--frames", str(LIMIT), "--save", save] + lang_args())
        self.keys = []
        self.shots = []  # (frame, name)
        self.t = None
        self.misses = []

    @property
    def frame(self):
        return len(self.keys)

    def step(self, keys=""):
        t = self.sim.step(keys)
        if t is None:
            raise RuntimeError("the runner stopped at frame %d" % self.frame)
        self.keys.append(keys)
        self.t = t
        if t["glyphMisses"]:
            self.misses.append(self.frame)
        return t

    def until(self, pred, keys_at, most, what):
        for i in range(most):
            if pred(self.step(keys_at(i))):
                return True
        raise RuntimeError("%s: not reached by frame %d (scene %d)"
                           % (what, self.frame, self.t["sceneNo"]))

    def wait(self, n, keys=""):
        for _ in range(n):
            self.step(keys)

    def shot(self, name):
        self.shots.append((self.frame, name))

    def read_story(self, prefix, row):
        """Reads a story scene as a player would: each part of a line revealed in
        full (fast-forward held), pictured, then confirmed; ends when the scene
        row changes. The trace does not say when a line waits, so each part gets
        more frames than the longest one needs."""
        n = 0
        seen = {0}
        here = lambda: self.t["sceneNo"] == row
        while here():
            step = self.t["storyStep"]
            if step in seen:
                self.step("")
                continue
            seen.add(step)
            same = lambda: here() and self.t["storyStep"] == step
            while same():
                for _ in range(REVEAL):
                    if not same():
                        break
                    self.step("DOWN")
                if not same():
                    break
                n += 1
                self.shot("%s_%02d" % (prefix, n))
                self.step("Z")
                for _ in range(12):
                    if same():
                        self.step("")
            if self.frame > LIMIT - 1000:
                raise RuntimeError("story %s did not end" % prefix)

    def close(self):
        self.sim.close()


def tap(g, key, times=1):
    """Fresh presses: each one let go and a few frames given to it."""
    for _ in range(times):
        g.step(key)
        g.wait(3)


def in_scene(row):
    return lambda t: t["sceneNo"] == row and t["mainState"] == 1


def every_other(key):
    return lambda i: key if i % 2 == 0 else ""


def whole_game(g):
    g.until(in_scene(ROWS["title"]), lambda i: "", 200, "title")
    g.wait(30)
    g.shot("01_title")
    # Escape asks first; Escape again goes on.
    g.step("ESC")
    g.wait(3)
    g.shot("01_quit_question")
    g.step("ESC")
    g.wait(3)
    g.step("Z")
    g.wait(5)
    g.shot("02_title_menu")
    g.step("ESC")
    g.wait(3)
    g.shot("02_quit_question_title_menu")
    g.step("ESC")
    g.wait(3)
    # The pages the menu's newer rows open: how to play, closed by confirm; the
    # options, left with Escape (a page's Escape goes back to its menu).
    tap(g, "DOWN", 2)
    g.shot("02_title_menu_howto")
    g.step("Z")
    g.wait(5)
    g.shot("06_howto")
    tap(g, "Z")
    g.shot("06_howto_moves")
    tap(g, "Z")
    tap(g, "DOWN")
    g.step("Z")
    g.wait(5)
    g.shot("07_options")
    tap(g, "DOWN", 5)
    g.shot("07_options_language")
    tap(g, "DOWN", 10)
    g.shot("07_options_back")
    tap(g, "ESC")
    # Key configuration: idle, then waiting for a key, then saved back to the title.
    tap(g, "UP", 2)
    g.shot("03_title_menu_kconf")
    g.step("Z")
    g.until(in_scene(ROWS["kconf"]), lambda i: "", 200, "key configuration")
    g.wait(60)
    g.shot("04_kconf")
    tap(g, "DOWN", 7)
    tap(g, "LEFT")
    g.shot("04_kconf_spare_pad")
    g.step("mouse:256,60 click")
    g.wait(3, "mouse:256,60")
    g.shot("05_kconf_capture")
    g.step("mouse:256,350 click")
    g.until(in_scene(ROWS["title"]), lambda i: "mouse:256,350", 300, "title again")
    g.wait(30)
    g.step("Z")
    g.wait(5)
    g.step("Z")
    g.until(in_scene(ROWS["opening"]), lambda i: "", 300, "opening")
    # The story's keys show for its first seconds; the quit question over a story.
    g.wait(100)
    g.shot("09_story_keys")
    g.step("ESC")
    g.wait(3)
    g.shot("09_quit_question_story")
    g.step("ESC")
    g.wait(3)
    g.read_story("10_opening", ROWS["opening"])
    g.until(lambda t: t["sceneNo"] == ROWS["stage"] and t["player"] is not None,
            lambda i: "", 600, "stage")
    keys, last = route_keys(os.path.join(ROUTES, "door4.txt"))
    for k in range(2, last + 1):
        g.step(keys.get(k, ""))
    check(g.t["exitBit"] == 8, "door 4 taken (exitBit %d)" % g.t["exitBit"])
    g.until(in_scene(ROWS["door4_story"]), lambda i: "", 300, "door 4's story")
    g.read_story("30_home", ROWS["door4_story"])
    g.until(in_scene(ROWS["ending"]), lambda i: "", 400, "true ending")
    g.wait(80)
    g.shot("40_true_ending")
    g.until(in_scene(ROWS["result"]), every_other("Z"), 2000, "result")
    g.wait(480)
    g.shot("50_result")
    g.step("Z")
    g.wait(3)
    g.shot("51_result_menu")
    g.step("ESC")
    g.wait(3)
    g.shot("51_quit_question_result")
    g.step("ESC")
    g.wait(3)
    g.step("DOWN")
    g.wait(3)
    g.shot("51_result_menu_title")
    g.step("Z")
    g.until(in_scene(ROWS["title"]), lambda i: "", 300, "back to the title")
    g.wait(60)
    g.shot("52_title_best")


def caught(g):
    g.until(in_scene(ROWS["title"]), lambda i: "", 200, "title")
    g.wait(30)
    g.step("Z")
    g.wait(5)
    g.step("Z")
    g.until(in_scene(ROWS["opening"]), lambda i: "", 300, "opening")
    g.until(lambda t: t["sceneNo"] == ROWS["stage"] and t["player"] is not None,
            every_other("X"), 600, "stage")
    keys, last = route_keys(os.path.join(ROUTES, "walk_only.txt"))
    k = 2
    while g.t["sceneNo"] == ROWS["stage"] and g.frame < LIMIT - 100:
        if k == 125:
            # Paused just after "GO!": the menu alone, clear of the player.
            g.step("C")
            g.wait(10)
            g.shot("19_pause_after_go")
            tap(g, "C")
            g.wait(10)
        if k == 200:
            # A pause on the way: the menu, then resumed with its first item.
            g.step("C")
            g.wait(20)
            g.shot("20_pause")
            g.step("DOWN")
            g.wait(3)
            g.shot("21_pause_restart")
            tap(g, "DOWN", 2)
            g.shot("22_pause_howto")
            g.step("Z")
            g.wait(5)
            g.shot("23_pause_howto_page")
            tap(g, "RIGHT")
            g.shot("23_pause_howto_moves")
            tap(g, "X")
            # Escape mid-stage asks over the pause menu; Escape again leaves it be.
            g.step("ESC")
            g.wait(3)
            g.shot("24_quit_question_stage")
            tap(g, "ESC")
            tap(g, "UP", 3)
            g.step("Z")
            g.wait(3)
        g.step(keys.get(k, ""))
        k += 1
    g.until(in_scene(ROWS["gameover"]), lambda i: "", 600, "game over")
    g.wait(70)
    g.shot("60_game_over")
    g.step("ESC")
    g.wait(3)
    g.shot("60_quit_question_game_over")
    g.step("ESC")
    g.wait(3)
    g.step("Z")
    g.wait(10)
    g.shot("61_continue")
    g.step("DOWN")
    g.wait(3)
    g.shot("62_continue_title")


def picture(name, run):
    save = tempfile.mkdtemp(prefix="qm-tour-")
    g = Tour(save)
    try:
        run(g)
    finally:
        g.close()
    check(not g.misses, "%s: glyph misses in frames %s" % (name, g.misses[:5]))
    # The same input again from a fresh save folder, with the pictures.
    script = os.path.join(OUT, name + "_input.txt")
    with open(script, "w") as f:
        for i, k in enumerate(g.keys):
            if k:
                f.write("%d %s\n" % (i + 1, k))
    args = [os.path.join(BUILD, "quillomere-sim"), "--frames", str(g.frame), "--input", script,
            "--save", tempfile.mkdtemp(prefix="qm-tour-")] + lang_args()
    for frame, shot in g.shots:
        args += ["--shot", "%d:%s" % (frame, os.path.join(OUT, shot + ".png"))]
    res = subprocess.run(args, capture_output=True, text=True)
    check(res.returncode == 0, "%s: replay failed: %s" % (name, res.stderr.strip()))
    print("%s: %d frames, %d pictures" % (name, g.frame, len(g.shots)))


os.makedirs(OUT, exist_ok=True)
picture("whole_game", whole_game)
picture("caught", caught)
if failures:
    print("%d failure(s)" % len(failures))
    sys.exit(1)
print("PASS: every screen pictured%s" % (" in " + LANG if LANG else ""))
