#!/usr/bin/env bash
# Takes the README's screenshots of the main screen, a ship list, the function
# screen, the engines, the comparison of four hulls and the chart of a list
# (docs/main-screen.png, docs/ship-list.png, docs/ship-functions.png,
# docs/engines.png, docs/comparison.png, docs/chart.png) with a
# headless run of the built program: the built-in ship list, a PHost configuration
# (the shipped defaults with fuel burn, the PBP build queue and four experience
# levels) and the hull
# functions of docs/screenshots/hullfunc.txt, driven by docs/screenshots/tour.txt.
# Then the export's web page of the same game (docs/export-page.png), as headless
# Chromium shows it after the browser test has clicked through it.
#
# Usage: scripts/make-screenshots.sh [program]   (default: build/hullcat)
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$repo/build/hullcat}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/game"
sed -e 's/^BuildQueue = PAL/BuildQueue = PBP/' \
    -e 's/^FuelUsagePerTurnFor100KT = 0/FuelUsagePerTurnFor100KT = 5/' \
    -e 's/^FuelUsagePerFightFor100KT = 0/FuelUsagePerFightFor100KT = 10/' \
    -e 's/^NumExperienceLevels = 0/NumExperienceLevels = 4/' \
    "$repo/data/config/phost-defaults.src" > "$work/game/pconfig.src"
cp "$repo/docs/screenshots/hullfunc.txt" "$work/game/hullfunc.txt"

(cd "$work" && HULLCAT_VIDEO=headless HULLCAT_SEED=7 \
  HULLCAT_INPUT="$repo/docs/screenshots/tour.txt" "$program" "$work/game" /t > /dev/null)

for shot in main-screen ship-list ship-functions engines comparison chart; do
  cp "$work/$shot.png" "$repo/docs/$shot.png"
  echo "docs/$shot.png"
done

/usr/bin/python3 "$repo/tests/browser/check_export_page.py" "$program" --game "$work/game" \
  --screenshot "$repo/docs/export-page.png" > /dev/null
echo "docs/export-page.png"
