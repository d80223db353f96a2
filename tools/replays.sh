#!/bin/bash
# The kept replays of the stand-in stages (tests/replays/areaNNNN.rpy and
# .expect, and the named variants areaNNNN-NAME.rpy and .expect): recording
# them again is a deliberate act, never part of a build or a test run.
#
#   tools/replays.sh record NNNN[-NAME] <key script, or a replay saved from the game> [--result N]
#       plays it headless on stage NNNN as the asset tables make it and, when
#       the stage ends cleared (drawn and undrawn alike), writes both files
#       (and keeps the key script as areaNNNN[-NAME].keys beside them). A
#       variant NAME (a lower-case letter, then lower-case letters, digits
#       and '-', 32 characters at most) keeps an uncleared end too when
#       --result gives the result it ends with: a loss, or a stage still
#       running when the input runs out (its .expect says "finished 0").
#   tools/replays.sh record game tests/replays/game.keys
#       plays the whole game's session (tests/world/GameSession.h) headless
#       through the game's scene switch and, when it is the whole game (every
#       cell done, each stage as its kept replay ends, back at the title),
#       writes what it ends with, tests/replays/game.expect
#   tools/replays.sh rehash NNNN[-NAME]
#       keeps the recording and rewrites the hash only; refuses when the
#       result, the finish, the scores, the lives or the frames moved
#
# Both build the native flavour's replay_fixtures first (a clean tree builds
# it from nothing). QDV_JOBS sets the build's workers as for tools/build.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
usage() {
  echo "usage: tools/replays.sh record NNNN[-NAME] <file.keys|file.rpy> [--result N] | record game tests/replays/game.keys | rehash NNNN[-NAME]" >&2
  exit 2
}
[ $# -ge 2 ] || usage
command="$1"
fixture="$2"
case "$command" in
  record)
    [ $# -eq 3 ] || { [ $# -eq 5 ] && [ "$4" = --result ]; } || usage
    source_file="$(realpath "$3")"
    ;;
  rehash) [ $# -eq 2 ] || usage ;;
  *) usage ;;
esac
"$root/tools/build.sh" native replay_fixtures >&2
tool="$root/build/native/tests/replay_fixtures"
if [ "$command" = record ]; then
  exec "$tool" record "$fixture" "$source_file" "$root/tests/replays" "${@:4}"
fi
exec "$tool" rehash "$fixture" "$root/tests/replays"
