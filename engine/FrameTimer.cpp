/*
 * The constructor publishes itself in gFrameTimer; the destructor clears it.
 */
#include "engine/FrameTimer.h"

FrameTimer* gFrameTimer = nullptr;

FrameTimer::FrameTimer() : clock_(CreateMillisecondClock()) { gFrameTimer = this; }

FrameTimer::~FrameTimer() { gFrameTimer = nullptr; }
