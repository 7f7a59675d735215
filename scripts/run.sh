#!/usr/bin/env bash
# Builds both programs and starts the workbench in a game folder: the one given, or a demo game
# folder that is made on the first run. The workbench goes into the game folder as the link
# "tolvane.exe", beside the working folder "tolvane" that it keeps its settings and car list in;
# the installer goes into that working folder as "tolvane/installer.exe", where the workbench
# takes it from for its setup packages.
set -euo pipefail

# A relative game folder is taken from where the command was typed.
given=""
[ $# -eq 0 ] || given="$(realpath -ms -- "$1")"
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target tolvane installer cmd tolvane_sfx make_demo_game make_demo_package \
  make_demo_setup_package

game="${given:-$PWD/demo-game}"
if [ -z "$given" ] && [ ! -d "$game" ]; then
  build/tools/demo_game/make_demo_game "$game" build/bin
fi
[ -d "$game" ] || { echo "No such game folder: $game" >&2; exit 1; }

program="$PWD/build/bin/tolvane"
# Earlier runs linked the workbench in as "tolvane", where its working folder belongs.
if [ -L "$game/tolvane" ]; then
  case "$(readlink "$game/tolvane")" in "$PWD"/build/*/tolvane) rm "$game/tolvane" ;; esac
fi
# The workbench takes the folder it is started from as the game folder.
ln -sfT "$program" "$game/tolvane.exe"
mkdir -p "$game/tolvane"
ln -sfT "$PWD/build/bin/installer" "$game/tolvane/installer.exe"
# The demo game folder gets a setup package of its sample car mod, to try the installer on.
if [ -z "$given" ] && [ ! -e "$game/tolvane/setupfiles/Roadster 1932.exe" ]; then
  build/bin/make_demo_setup_package "$game" "$game/7-Zip"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display to show the window on. Start it under a virtual display instead:" >&2
  echo "  xvfb-run -a bash scripts/run.sh ${1:-}" >&2
  exit 1
fi
# Started in the game folder, as from the game's own folder, so that its file dialogs open there.
cd "$game"
exec "$game/tolvane.exe"
