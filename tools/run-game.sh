#!/usr/bin/env bash
# Builds the game with its generated stand-in data and runs it under wine64.
# Without a display (no DISPLAY set) it runs on an Xvfb server of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh" native qdv_tools
"$root/tools/build.sh" win64 Quillendorbavant gamedata
. "$root/tools/wine-env.sh"
qdv_wine_init
if [ -z "${DISPLAY:-}" ]; then
  echo "run-game: no display, running on Xvfb"
  qdv_xvfb_start
fi
cd "$root/build/win64/dist"
wine Quillendorbavant.exe
