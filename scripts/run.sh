#!/usr/bin/env bash
# Builds both programs and starts the workbench in a game folder: the one given, or a demo game
# folder that is made on the first run. The installer goes into the game's working folder as
# "tolvane/installer.exe", where the workbench takes it from for its setup packages.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target tolvane installer make_demo_game make_demo_package

game="${1:-$PWD/demo-game}"
if [ $# -eq 0 ] && [ ! -d "$game" ]; then
  build/tools/demo_game/make_demo_game "$game"
fi
[ -d "$game" ] || { echo "No such game folder: $game" >&2; exit 1; }
game="$(cd "$game" && pwd)"

# The workbench takes the folder it is started from as the game folder; "tolvane" is the name of
# its working folder there.
[ -L "$game/tolvane" ] && rm "$game/tolvane"
mkdir -p "$game/tolvane"
ln -sfn "$PWD/build/workbench/tolvane" "$game/tolvane.exe"
ln -sfn "$PWD/build/bin/installer" "$game/tolvane/installer.exe"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display to show the window on. Start it under a virtual display instead:" >&2
  echo "  xvfb-run -a bash scripts/run.sh ${1:-}" >&2
  exit 1
fi
exec "$game/tolvane.exe"
