#pragma once
// A key script: the input of a replay written by hand, one step a line,
//   <frames> [button ...]    hold exactly these buttons for that many frames
// (no button: none held), buttons by name: up down left right ok cancel b6
// b7, the logical buttons 0 to 7; '#' starts a comment, blank lines are
// skipped. The frames are those a recording holds, counted from the start of
// play.
#include <string>

#include "engine/ByteBuffer.h"

// The recording, two bytes a frame. Throws std::runtime_error naming the
// source and line of anything else (an unknown button, a count that is not a
// positive number, a script longer than an hour of play).
ByteBuffer ReadKeyScript(const std::string& text, const std::string& sourceName);
