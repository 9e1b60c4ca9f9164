#!/usr/bin/env bash
# run-ctest.sh BUILD_DIR [ctest arguments]: runs every test of a build,
# then lists the tests that did not run, with the reason each gave, and how
# many: a test that needs root or a namespace of its own skips itself on a
# runner without them, and the list shows what that runner left out. Exits
# with ctest's status. tests/CMakeLists.txt gives every test it registers a
# time limit; one registered another way gets the same limit here.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
shift
results="$build/ctest-results.xml"
rm -f "$results"
status=0
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 900 \
  --output-junit "$results" "$@" || status=$?
if [ -f "$results" ]; then
  python3 scripts/tests-not-run.py "$results" "$(basename "$build")"
else
  echo "run-ctest: ctest wrote no results ($results)"
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
