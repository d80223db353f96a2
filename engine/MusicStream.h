#pragma once
// Streaming a track through a two-second buffer: the buffer is primed whole,
// then the worker refills each half once the play cursor has left it, so
// that the refill runs a second ahead of what is heard. The halves are
// refilled strictly in turn: a signal for the half that is not due (the
// start signal that some platforms give as playback begins) is ignored.
#include <cstdint>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/MusicTrack.h"

// Fills the whole buffer from the track's beginning; the next refill is the
// first half. False when the buffer cannot be written.
bool PrimeMusicStream(StreamBuffer& buffer, MusicTrack& track);

// One step of the worker: the start signal frees the second half, the
// middle signal the first; the freed half is refilled when it is the one
// due. scratch is the worker's own block.
void RefillFreedHalf(StreamBuffer& buffer, MusicTrack& track, StreamWake wake, std::vector<std::uint8_t>& scratch);

// The worker: one step per start or middle signal, until the buffer stops
// or the wait fails.
void RunMusicStream(StreamBuffer& buffer, MusicTrack& track);
