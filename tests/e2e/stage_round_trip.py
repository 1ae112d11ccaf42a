"""Compares Tiled's JSON export of the stage source with the compiled stage as
the game's loader read it (qm-level-dump's output). Reads the JSON with its own
rules, written apart from the compiler: a tile's value is its "value" property,
else its tileset's "firstvalue" plus its index; gid 0 is -1; a tile object sits
on the cell above its bottom-left corner, any other object on the cell of its
top-left corner. Usage: stage_round_trip.py stage.json dump.txt
"""
import json
import sys
from collections import Counter


def props(owner):
    return {p["name"]: p["value"] for p in owner.get("properties", [])}


def tiled_view(path):
    m = json.load(open(path, encoding="utf-8"))
    tilesets = sorted(m["tilesets"], key=lambda t: t["firstgid"])

    def value(gid):
        if gid == 0:
            return -1
        ts = [t for t in tilesets if t["firstgid"] <= gid][-1]
        local = gid - ts["firstgid"]
        for tile in ts.get("tiles", []):
            if tile["id"] == local and "value" in props(tile):
                return props(tile)["value"]
        return props(ts)["firstvalue"] + local

    layers = [l for l in m["layers"] if l["type"] == "tilelayer"]
    assert len(layers) == 1, "one tile layer expected"
    w, h = m["width"], m["height"]
    data = layers[0]["data"]
    cells = [[value(data[r * w + c]) for c in range(w)] for r in range(h)]
    words = Counter()
    for layer in m["layers"]:
        if layer.get("name") == "notes":  # the designer's notes build nothing
            continue
        for o in layer.get("objects", []):
            row = int(o["y"]) // 32 - (1 if "gid" in o else 0)
            words[(o["name"], int(o["x"]) // 32, row)] += 1
    return (w, h), cells, words


def game_view(path):
    size, cells, words = None, [], Counter()
    for line in open(path, encoding="utf-8"):
        f = line.split()
        if f[0] == "size":
            size = (int(f[1]), int(f[2]))
        elif f[0] == "row":
            cells.append([int(v) for v in f[2:]])
        elif f[0] == "word":
            words[(f[1], int(f[2]), int(f[3]))] += 1
    return size, cells, words


def main():
    t_size, t_cells, t_words = tiled_view(sys.argv[1])
    g_size, g_cells, g_words = game_view(sys.argv[2])
    fails = []
    if t_size != g_size:
        fails.append("size: Tiled %s, game %s" % (t_size, g_size))
    else:
        for r in range(t_size[1]):
            for c in range(t_size[0]):
                if t_cells[r][c] != g_cells[r][c]:
                    fails.append("column %d, row %d: Tiled %d, game %d"
                                 % (c, r, t_cells[r][c], g_cells[r][c]))
    for k in sorted(set(t_words) | set(g_words)):
        if t_words[k] != g_words[k]:
            fails.append("word %s at column %d, row %d: Tiled %d, game %d"
                         % (k + (t_words[k], g_words[k])))
    if fails:
        print("FAIL: %d differences, first: %s" % (len(fails), "; ".join(fails[:8])))
        sys.exit(1)
    print("stage round trip: %d x %d cells and %d words agree"
          % (t_size + (sum(g_words.values()),)))


if __name__ == "__main__":
    main()
