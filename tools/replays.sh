#!/bin/bash
# The kept replays of the stand-in stages (tests/replays/areaNNNN.rpy and
# .expect): recording them again is a deliberate act, never part of a build
# or a test run.
#
#   tools/replays.sh record NNNN <key script, or a replay saved from the game>
#       plays it headless on stage NNNN as the asset tables make it and, when
#       the stage ends cleared (drawn and undrawn alike), writes both files
#       (and keeps the key script as areaNNNN.keys beside them)
#   tools/replays.sh rehash NNNN
#       keeps the recording and rewrites the hash only; refuses when the
#       result, the scores, the lives or the frames moved
#
# Both build the native flavour's replay_fixtures first (a clean tree builds
# it from nothing). QDV_JOBS sets the build's workers as for tools/build.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
usage() {
  echo "usage: tools/replays.sh record NNNN <file.keys|file.rpy> | rehash NNNN" >&2
  exit 2
}
[ $# -ge 2 ] || usage
command="$1"
stage="$2"
case "$command" in
  record) [ $# -eq 3 ] || usage; source_file="$(realpath "$3")" ;;
  rehash) [ $# -eq 2 ] || usage ;;
  *) usage ;;
esac
"$root/tools/build.sh" native replay_fixtures >&2
tool="$root/build/native/tests/replay_fixtures"
if [ "$command" = record ]; then
  exec "$tool" record "$stage" "$source_file" "$root/tests/replays"
fi
exec "$tool" rehash "$stage" "$root/tests/replays"
