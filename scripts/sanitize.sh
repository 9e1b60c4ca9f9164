#!/usr/bin/env bash
# Builds everything, the windows included, with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test headless; the first report
# ends the test that met it with a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DTARVISK_SANITIZE=ON -DTARVISK_GUI=ON -DTARVISK_BENCH=OFF
cmake --build build-sanitize
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
bash scripts/run-ctest.sh build-sanitize
