#!/usr/bin/env bash
# Builds the workbench and starts it in a game folder: the one given, or a demo game folder
# that is made on the first run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target tolvane make_demo_game

game="${1:-$PWD/demo-game}"
if [ $# -eq 0 ] && [ ! -d "$game" ]; then
  build/tools/demo_game/make_demo_game "$game"
fi
[ -d "$game" ] || { echo "No such game folder: $game" >&2; exit 1; }
game="$(cd "$game" && pwd)"

# The workbench takes the folder it is started from as the game folder.
ln -sfn "$PWD/build/workbench/tolvane" "$game/tolvane"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display to show the window on. Start it under a virtual display instead:" >&2
  echo "  xvfb-run -a bash scripts/run.sh ${1:-}" >&2
  exit 1
fi
exec "$game/tolvane"
