#!/usr/bin/env bash
# Prints the browser build's measurements: the download (gzip as served, and
# brotli for comparison), the first frame's time after navigation in headless
# chromium, and a stage frame's cost over the busiest stretch of the door-4 route
# (the browser's main-thread time a step; it draws through WebGL) beside the
# native processor time (drawing into the software target). Usage:
# tools/web/measure.sh, after tools/web/build.sh and the native build in build/.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
web=build-web
sim=build/quillomere-sim
work=$(mktemp -d)
server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work" "$web/test"' EXIT
[ -d tests/web/node_modules/puppeteer-core ] || (cd tests/web && npm ci --no-audit --no-fund >/dev/null)
mkdir -p "$web/test" && cp tests/routes/door4.txt "$web/test/"
python3 tools/web/serve.py "$web" 0 >"$work/server.txt" 2>&1 &
server=$!
for _ in $(seq 50); do grep -q http "$work/server.txt" && break; sleep 0.1; done
url=$(grep -o 'http://[^ ]*' "$work/server.txt")
node tests/web/measure.mjs "$url" "$work"

frames=$(awk '/^[0-9]/ { split($1, r, "-"); last = r[length(r)] } END { print last }' tests/routes/door4.txt)
# The stage's busiest stretch is the frame benchmark's (BM_StageBusiestFrame in
# tests/bench/frame_bench.cpp, which names its frames in its label): natively it
# is timed there, on the SDL layer's software target; the browser's steps over
# the same frames are taken from the page's trace.
bench=$(build/quillomere-bench-sdl --benchmark_filter=StageBusiest 2>/dev/null)
native_stretch=$(sed -nE 's/.*per_frame=([0-9.]+)us.*/\1/p' <<<"$bench")
read -r from to < <(sed -nE 's/.*frames ([0-9]+)-([0-9]+).*/\1 \2/p' <<<"$bench")
[ -n "${from:-}" ] && [ -n "$native_stretch" ] || { echo "measure.sh: no busiest stretch from quillomere-bench-sdl" >&2; exit 1; }
read -r web_ms web_all < <(python3 - "$work/web-step-ms.txt" "$from" "$to" <<'PY'
import sys
ms = [float(x) for x in open(sys.argv[1]).read().split(",") if x]
a, b = int(sys.argv[2]), int(sys.argv[3])
print(sum(ms[a - 1:b]) / (b - a + 1), sum(ms) / len(ms))
PY
)
# Pictures a second over the same stretch, replayed at the game's pace in windows
# of common sizes (the renderer the page chooses: this machine has no graphics
# device, so SDL's own software renderer rather than a rasterizer behind WebGL).
rates=()
for size in 1280x720 1366x657@1.25 1920x1080@1.5; do
  rates+=("$(node tests/web/frame_rate.mjs "$url" "$from" "$to" "$size")")
done
# The whole route natively: the runner's processor time, drawing.
native_all=$("$sim" --scene 1 --input tests/routes/door4.txt --frames "$frames" 2>&1 >/dev/null |
  sed -nE 's/.* ([0-9]+) ms of processor time.*/\1/p')

python3 - "$work/web.json" "$web" "$from" "$to" "$web_ms" "$web_all" "$native_stretch" \
  "$native_all" "$frames" "${rates[@]}" <<'PY'
import json, os, statistics, subprocess, sys
r = json.load(open(sys.argv[1]))
web = sys.argv[2]
frm, to, web_ms, web_all, nat_stretch_us, nat_all, frames = sys.argv[3:10]
rates = [json.loads(x) for x in sys.argv[10:]]
files = [l.strip() for l in open("tools/web/page_files.txt") if l.strip() and not l.startswith("#")]
raw = sum(os.path.getsize(f"{web}/{f}") for f in files)
br = sum(len(subprocess.run(["brotli", "-q", "11", "-c", f"{web}/{f}"], capture_output=True).stdout)
         for f in files)
mb = lambda b: f"{b / 1e6:.2f} MB"
print(f"download, as served (gzip): {mb(r['downloadBytes'])} "
      f"(files {mb(raw)} uncompressed, {mb(br)} with brotli)")
for name, size in sorted(r["files"].items(), key=lambda kv: -kv[1]):
    print(f"  {name or 'index.html'}: {mb(size)}")
ff = r["firstFrameMs"]
print(f"first frame after navigation: {statistics.median(ff):.0f} ms "
      f"(median of {len(ff)}: {', '.join(f'{v:.0f}' for v in ff)})")
names = {"downloadsMs": "downloads done", "mainMs": "main", "initMs": "window open",
         "startupMs": "saves loaded", "loadedMs": "asset tables made",
         "firstFrameMs": "first frame", "titleMs": "title drawn (second frame)"}
print("  start-up, median ms after navigation: " + ", ".join(
    f"{label} {statistics.median(run[k] for run in r['startup']):.0f}" for k, label in names.items()))
nat_ms = float(nat_stretch_us) / 1000
print(f"stage frame, busiest stretch of door 4 (frames {frm}-{to}): browser {float(web_ms):.2f} ms "
      f"of main-thread time, native {nat_ms:.2f} ms of processor time (quillomere-bench-sdl)")
print(f"stage frame, whole door-4 route ({frames} frames): browser {float(web_all):.2f} ms, "
      f"native {int(nat_all) / int(frames):.2f} ms")
for f in rates:
    print(f"stage, pictures a second at the game's pace (frames {frm}-{to}), {f['size']} window "
          f"({f['renderer']} renderer, picture {f['picture']}, drawn {f['buffer']}x): {f['fps']} "
          f"(median {f['medianMs']} ms between pictures, 95th percentile {f['p95Ms']} ms, "
          f"{f['stepsPerPicture']} steps a picture)")
PY
