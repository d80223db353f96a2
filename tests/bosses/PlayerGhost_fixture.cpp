/*
 * Copies the stage player's box, motion, timers and ride into a Player of the ghost's own, then
 * steps that copy with buttons held on a ScriptedPad. A bot can try a run of buttons this way and
 * read the result from body without moving the real player.
 */
#include "tests/bosses/PlayerGhost.h"

// The body reads its buttons only through pad_, so Step has nothing to do but hold keys on the pad
// and update the pad before the body.
PlayerGhost::PlayerGhost() : pad_(new ScriptedPad) { body.input = Handle<Controller>(pad_); }

void PlayerGhost::CopyFrom(const Player& hero) {
  Player& g = body;
  g.left = hero.left;
  g.top = hero.top;
  g.right = hero.right;
  g.bottom = hero.bottom;
  g.height = hero.height;
  g.width = hero.width;
  g.prevLeft = hero.prevLeft;
  g.prevTop = hero.prevTop;
  g.prevRight = hero.prevRight;
  g.prevBottom = hero.prevBottom;
  g.rideOffsetX = hero.rideOffsetX;
  g.rideOffsetY = hero.rideOffsetY;
  g.grip = hero.grip;
  g.state = hero.state;
  g.form = hero.form;
  g.facing = hero.facing;
  g.crouching = hero.crouching;
  g.vx = hero.vx;
  g.vy = hero.vy;
  g.rideVx = hero.rideVx;
  g.rideVy = hero.rideVy;
  g.mode = hero.mode;
  g.ride = hero.ride;
  g.jumpHold = hero.jumpHold;
  g.pMeter = hero.pMeter;
  g.prevPMeter = hero.prevPMeter;
  g.flightTimer = hero.flightTimer;
  g.invincibility = hero.invincibility;
  g.hoverCount = hero.hoverCount;
  g.hoverLift = hero.hoverLift;
  g.attackTimer = hero.attackTimer;
  g.attackActive = hero.attackActive;
  g.orbPose = hero.orbPose;
  g.dashCountdown = hero.dashCountdown;
  g.glideStep = hero.glideStep;
  g.brakeSoundOn = hero.brakeSoundOn;
  // Only buttons 0 to 7 are read from the hero's input, and each one that is down sets its bit.
  // For example, buttons 1 and 3 down give held 0b1010.
  PadFrame held = 0;
  for (int button = 0; button < 8; ++button)
    if (hero.input->IsDown(button)) held = static_cast<PadFrame>(held | (1u << button));
  pad_->Hold(held);
  // Updating the pad here makes these buttons the previous frame's. A first Step that holds the
  // same buttons then sees them as held, not newly pressed.
  pad_->Update();
}

// The pad must be updated before body.Update so the player reads this frame's buttons against the
// last ones.
void PlayerGhost::Step(PadFrame held) {
  pad_->Hold(held);
  pad_->Update();
  body.Update();
}
