#!/usr/bin/env python3
"""Lists the game words docs/GLOSSARY.md lacks: every C_ class defined in the game's
folders, every level word of the factory and the stage compiler, every g_ global a
header declares, and every asset folder and picture file the asset tables name.
A word counts as explained when the glossary holds it in backticks.

Usage: glossary_check.py [SOURCE_ROOT [GLOSSARY]]; exit status 1 when any is missing."""
import pathlib
import re
import sys

GAME_DIRS = ("app", "world", "player", "hazards", "story", "screens", "platform", "tools/sim")
# Files that hold level-word rows: a row starts with {"word",
WORD_FILES = ("world/factory.cpp", "world/level_words.cpp", "tools/levelc/words.cpp")

CLASS_RE = re.compile(r"^\s*(?:class|struct)\s+(C_\w+)\b(?!\s*;)", re.M)
GLOBAL_RE = re.compile(r"^\s*extern\b[^;(]*?\b(g_\w+)", re.M)
WORD_RE = re.compile(r'^\s*\{"([a-z][a-z0-9]*)",', re.M)
ASSET_RE = re.compile(r'"\./((?:[^"/]+/)+)([^"/]*)"')


def sources(root, suffixes):
    for d in GAME_DIRS:
        base = root / d
        if base.is_dir():
            for p in sorted(base.rglob("*")):
                if p.suffix in suffixes and p.is_file():
                    yield p


def game_words(root):
    """(kind, word) pairs the glossary must explain."""
    found = set()
    for p in sources(root, {".h", ".cpp"}):
        text = p.read_text(encoding="utf-8", errors="replace")
        found.update(("class", c) for c in CLASS_RE.findall(text))
        if p.suffix == ".h":
            found.update(("global", g) for g in GLOBAL_RE.findall(text))
        for folder, file in ASSET_RE.findall(text):
            # Every folder along the path, and picture files by name.
            parts = folder.strip("/").split("/")
            for i in range(len(parts)):
                found.add(("asset folder", "/".join(parts[: i + 1]) + "/"))
            if file.endswith(".png"):
                found.add(("asset file", file))
    for rel in WORD_FILES:
        p = root / rel
        if p.is_file():
            found.update(("level word", w) for w in WORD_RE.findall(p.read_text(encoding="utf-8")))
    return found


def explained(glossary_text):
    """Every backticked word; `a` … `b` ranges such as `goal1` … `goal4` cover
    the numbered words between."""
    words = set(re.findall(r"`([^`]+)`", glossary_text))
    for a, b in re.findall(r"`([a-z]+\d+)` … `([a-z]+\d+)`", glossary_text):
        stem_a, na = re.match(r"([a-z]+)(\d+)", a).groups()
        stem_b, nb = re.match(r"([a-z]+)(\d+)", b).groups()
        if stem_a == stem_b:
            words.update(f"{stem_a}{n}" for n in range(int(na), int(nb) + 1))
    return words


def missing(root, glossary):
    have = explained(glossary.read_text(encoding="utf-8"))
    return sorted((k, w) for k, w in game_words(root) if w not in have)


def main(argv):
    root = pathlib.Path(argv[1] if len(argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
    glossary = pathlib.Path(argv[2]) if len(argv) > 2 else root / "docs" / "GLOSSARY.md"
    lack = missing(root, glossary)
    for kind, word in lack:
        print(f"{glossary}: no entry for {kind} {word}")
    return 1 if lack else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
