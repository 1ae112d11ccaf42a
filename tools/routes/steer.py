"""The runner steered frame by frame (`quillomere-sim --steer`): one line of keys
in, one trace line out. "fork" keeps the current frame in a waiting process and
"exit" returns to the last one kept (the route bot's search uses both)."""
import json
import os
import subprocess


class Steer:
    def __init__(self, build, args):
        cmd = [os.path.join(build, "quillomere-sim"), "--steer"] + list(args)
        self.p = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def send(self, line):
        """Sends one line; returns the runner's reply ("" once it has stopped)."""
        self.p.stdin.write(line + "\n")
        self.p.stdin.flush()
        return self.p.stdout.readline()

    def step(self, keys):
        """One frame with `keys` held; its trace, or None once the runner has stopped."""
        line = self.send(keys)
        return json.loads(line) if line.startswith("{") else None

    def close(self):
        try:
            self.p.stdin.close()
        except OSError:
            pass
        self.p.wait()
