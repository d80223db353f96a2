#pragma once
// The hand-over of the running stage (gGameState) to the course clear in its
// boss mode, at the end of a boss fight or of the knife enemy's duel.

// The goal and boss-clear flags, and the two course-clear pictures: a plain
// copy of the screen (TextureManager::CaptureScreen(0, 0, false)) and one
// tinted 50 % toward hue 41. The play state sees the goal flag in the same
// frame and starts the course clear, which shows the two pictures. Safe to
// call in every update from then on.
void HandOverToCourseClear();

// The two halves of the hand-over, for a boss that takes the pictures one
// update before it raises the flags.
void StoreCourseClearPictures();
void RaiseBossClearFlags();
