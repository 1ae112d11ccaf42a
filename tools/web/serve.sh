#!/usr/bin/env bash
# Builds the browser page and serves it on 127.0.0.1 (port $1, default 8080).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
"$root/tools/web/build.sh" >&2
exec python3 "$root/tools/web/serve.py" "$root/build-web" "${1:-8080}"
