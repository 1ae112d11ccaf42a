#!/usr/bin/env python3
"""Writes data/levels/stage.tmx, the stage's Tiled source, from the description
below. The .tmx is the committed source the build compiles; this script is one
way to write it, Tiled is the other.

Usage: tools/levelc/make_stage.py [out.tmx]
"""
import os
import sys

from stage_kit import *  # noqa: F401,F403
from tmx_writer import write_tmx

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
S = 34  # the surface row of the stage's base ground


def build():
    st = Stage()
    st.ground(0, 1151, S, GRASS)
    st.word("kaede", 4, S - 1)
    st.word("kikuo", 80, S - 1)
    st.word("goal1", 440, S - 1)
    st.word("goal2", 790, S - 1)
    st.word("goal3", 1000, S - 1)
    st.word("goal4", 1140, S - 1)
    return st


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "data", "levels", "stage.tmx")
    st = build()
    write_tmx(out, st.values(), st.words)


if __name__ == "__main__":
    main()
