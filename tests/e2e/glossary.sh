#!/usr/bin/env bash
# The glossary explains every class, level word, header global and asset folder of
# the game; and the check itself notices a new one (a made-up class, word, global
# and folder in a small copy of the layout).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
python3 "$here/glossary_check.py" "$root"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/hazards" "$work/world" "$work/app" "$work/docs"
cat >"$work/hazards/frog.h" <<'H'
class C_obj;
class C_kaeru : public C_obj {};
extern int g_frogCount;
H
printf '  {"kaeru", [](double, double) {}},\n' >"$work/world/factory.cpp"
printf '  {g_frogPics, "./gazo2/kaeru.png", 1},\n' >"$work/app/assets.cpp"
printf '# Glossary\n`C_obj` is mentioned in passing.\n' >"$work/docs/GLOSSARY.md"
if out=$(python3 "$here/glossary_check.py" "$work"); then
  echo "the check passed a glossary without C_kaeru" >&2
  exit 1
fi
for want in "class C_kaeru" "level word kaeru" "global g_frogCount" "asset folder gazo2/" \
    "asset file kaeru.png"; do
  grep -qF "$want" <<<"$out" || { echo "the check did not report $want:"; echo "$out"; exit 1; } >&2
done
if grep -q "C_obj" <<<"$out"; then echo "a forward declaration counted as a class" >&2; exit 1; fi
echo "glossary: complete"
