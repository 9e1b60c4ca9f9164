#!/usr/bin/env bash
# Turns the reports the print tests wrote (build/report-pages/*.pdf, filled
# from full fixtures) into PNG pages at 100 dpi for the picture check.
# Run the tests first: ctest --test-dir build -R PictureCheck
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-build/report-pages}"
for pdf in "$folder"/*.pdf; do
  pdftoppm -r 100 -png "$pdf" "${pdf%.pdf}"
done
ls "$folder"/*.png
