#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Tarvisk alone (no tests, no
# benchmarks) and starts it on its default data folder: the folder of its
# executable (build/invoicing/). Tarvisk needs an X display (XWayland will do).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target Tarvisk
if [ ! -x build/invoicing/Tarvisk ]; then
  echo "The build ended without build/invoicing/Tarvisk; see its output above." >&2
  exit 1
fi
exec build/invoicing/Tarvisk
