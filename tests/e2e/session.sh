#!/usr/bin/env bash
# Runs one end-to-end test in a session of its own, so that tests can run
# side by side: a clean folder (the session folder, given first; the test's
# files go to its "work" folder, QDV_E2E_WORK), a Wine prefix and so a
# wineserver of its own there, and an Xvfb display of its own (the tests grab
# the whole screen and give windows the keyboard). Every process of the
# session ends with it.
#   session.sh <session folder> <command...>
set -euo pipefail
session=$1
shift
. "$(dirname "$0")/../../tools/wine-env.sh"
qdv_wine_own_prefix "$session/wine"
rm -rf "$session/work"
mkdir -p "$session/work"
export QDV_E2E_WORK="$session/work"
qdv_xvfb_start
qdv_wine_session_start
"$@"
