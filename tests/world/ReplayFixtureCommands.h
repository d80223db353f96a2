#pragma once
// The commands of replay_fixtures, which tools/replays.sh runs:
//
//   record NNNN[-NAME] <key script or .rpy> <folder> [--result N]
//   record game <folder>/game.keys <folder>
//   rehash NNNN[-NAME] <folder>
//
// record plays the input headless on the stage, drawn and undrawn alike, and
// writes the kept replay's .rpy and .expect (and the key script as its .keys)
// into the folder. A plain kept replay (NNNN) must end cleared: the stage
// finishes with result 1 or 2. A variant (NNNN-NAME) may end otherwise only
// when --result names the result it ends with: a stage that finishes with
// it, or one still running when the input runs out. A recording that
// finishes is cut at the frame the stage ended on. rehash keeps the
// recording and rewrites the hash only, when nothing else moved (the result
// and the finish included). record game plays the whole game's session
// (GameSession.h) and writes its game.expect when it is the whole game.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "tests/support/stage/StageRunner.h"

// Writes the stage of an id (and whatever it needs) into the runner's base
// folder; throws std::runtime_error when there is no such stage.
using StageWriter = std::function<void(int stageId, StageRunner& runner)>;

// Runs one command line (the arguments after the program's name): 0 done,
// 1 refused (why, on err), 2 not a command line of the tool (the usage, on
// err). What was written goes to out.
int RunReplayFixtureCommand(const std::vector<std::string>& args, const StageWriter& writeStage, std::ostream& out,
                            std::ostream& err);
