#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Tarvisk and starts it on its default
# data folder: the folder of its executable (build/invoicing/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
if [ -x build/invoicing/Tarvisk ]; then
  exec build/invoicing/Tarvisk
else
  echo "Tarvisk is not built yet: everything that exists was built."
fi
