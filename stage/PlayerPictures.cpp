/*
 * Loads the player's pictures when constructed, steps their animations once per update, and picks
 * one picture and quad shape to draw each frame. Each animated set keeps its own current frame
 * between calls. Animate also counts down fields held on the Player. Choose decides by the
 * player's form first and then by mode and state, and writes a QuadShape that Draw passes to
 * ShapePlayerQuad. Draw turns the player's tile coordinates into view pixels before shaping the
 * quad.
 */
#include "stage/PlayerPictures.h"

#include <string>

#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "stage/Player.h"

namespace {

// Every picture of the player lies in one folder, named by its form's
// letter (n normal, h orb, b broom, r dark); numbered frames count from 1.
const char* const kFolder = "Img\\Kelvra\\";

// Without a texture manager the picture is left unbound; otherwise the name gets the folder in
// front and ".png" after it.
void Bind(Drawable& picture, const std::string& name) {
  if (gTextureManager != nullptr) picture.SetTexture(gTextureManager->Get(std::string(kFolder) + name + ".png"), 0, 0);
}

// Frame files are numbered from 1, so a six-frame run with stem "n_dash" binds "n_dash1" to
// "n_dash6" into slots 0 to 5.
template <int N> void BindNumbered(AnimatedSet<N>& set, const std::string& stem) {
  for (int i = 0; i < N; ++i) Bind(set.frames.frames[i], stem + std::to_string(i + 1));
}

}  // namespace

void BindFormPictures(FormPictures& set, char letter) {
  const std::string form = std::string(1, letter) + "_";
  Bind(set.stand, form + "stand");
  Bind(set.sit, form + "sit");
  Bind(set.brake, form + "brake");
  Bind(set.jump, form + "jump");
  // The carried picture in the air takes the file of the first carried-run frame under the same
  // form prefix.
  Bind(set.carryInAir, form + "h_dash1");
  BindNumbered(set.run, form + "dash");
  BindNumbered(set.spin, form + "spin");
  BindNumbered(set.carryRun, form + "h_dash");
}

PlayerPictures::PlayerPictures() {
  BindFormPictures(normal, 'n');
  BindFormPictures(orb, 'h');
  BindFormPictures(broom, 'b');
  Bind(orbThrow, "h_atack");
  Bind(broomSwing[0], "b_attack1");
  Bind(broomSwing[1], "b_attack2");
  BindNumbered(hover, "b_glide");
  BindNumbered(flight, "b_hikou");
  BindNumbered(fullGaugeRun, "b_boon");
  Bind(darkStand, "r_stand");
  Bind(darkJump, "r_jump");
  Bind(darkFall, "r_jump_f");
  BindNumbered(darkRun, "r_dash");
}

// Spin and full-gauge sets step on every call. Run sets step only when dashCountdown drops below 0
// and is reset to 3, so from 3 they step on every fourth call (2, 1, 0, -1). Hover steps when
// glideStep passes 3 and goes back to 0, which is again once every four calls. flightTimer is only
// read here, so flight steps on each call where it is a multiple of 4.
void PlayerPictures::Animate(Player& player) {
  for (FormPictures* set : {&normal, &orb, &broom}) set->spin.Advance();
  fullGaugeRun.Advance();
  player.dashCountdown -= 1;
  if (player.dashCountdown < 0) {
    player.dashCountdown = 3;
    for (FormPictures* set : {&normal, &orb, &broom}) {
      set->run.Advance();
      set->carryRun.Advance();
    }
    darkRun.Advance();
  }
  player.glideStep += 1;
  if (player.glideStep > 3) {
    hover.Advance();
    player.glideStep = 0;
  }
  if (player.flightTimer % 4 == 0) flight.Advance();
}

void PlayerPictures::Rewind() {
  for (FormPictures* set : {&normal, &orb, &broom}) {
    set->run.Rewind();
    set->spin.Rewind();
    set->carryRun.Rewind();
  }
  hover.Rewind();
  flight.Rewind();
  fullGaugeRun.Rewind();
  darkRun.Rewind();
}

Drawable* PlayerPictures::Choose(const Player& player, QuadShape& shape) {
  // Callers get kPlain unless a branch below changes it, which is why the dark form never sets a
  // shape.
  shape = QuadShape::kPlain;
  // Free flight is checked before the dead state, so it still shows a picture then.
  if (player.form == kFormFreeFlight) {
    shape = QuadShape::kLowWide;
    return &flight.Current();
  }
  if (player.state == kStateDead) return nullptr;
  switch (player.form) {
    case kFormNormal: return ChooseCommon(player, normal, true, shape);
    case kFormOrb: return ChooseCommon(player, orb, false, shape);
    case kFormBroom: return ChooseBroom(player, shape);
    case kFormDark: return ChooseDark(player);
    default: return nullptr;
  }
}

// A hip drop wins over the orb throw, and both win over the state switch. Only the normal form
// passes true, so it keeps the carried run moving while braking.
Drawable* PlayerPictures::ChooseCommon(const Player& player, FormPictures& set, bool currentCarryRunWhenBraking,
                                       QuadShape& shape) {
  const bool carrying = static_cast<bool>(player.carried);
  const bool crouching = player.crouching != 0;
  const bool broomBody = &set == &broom;  // the broom's pictures are twice as wide
  if (player.mode == kModeHipDrop) return &set.spin.Current();
  if (&set == &orb && player.orbPose != 0) return &orbThrow;
  switch (player.state) {
    case kStateStanding:
      if (crouching) return &set.sit;
      return carrying ? &set.carryRun.First() : &set.stand;
    case kStateInAir:
      if (crouching) return &set.sit;
      if (carrying) return &set.carryInAir;
      if (broomBody) shape = QuadShape::kWide;
      return &set.jump;
    case kStateWalking:
      if (crouching) return &set.sit;
      return carrying ? &set.carryRun.Current() : &set.run.Current();
    case kStateBraking:
      // Braking while carrying leaves the shape plain, unlike the brake picture below.
      if (carrying) return currentCarryRunWhenBraking ? &set.carryRun.Current() : &set.carryRun.First();
      shape = broomBody ? QuadShape::kWideTurned : QuadShape::kTurned;
      return &set.brake;
    default: return nullptr;
  }
}

// The attack is checked before the hip drop. Walking with a full meter switches to the full-gauge
// run. Every other case falls back on ChooseCommon with the broom set, whose jump is drawn wide.
Drawable* PlayerPictures::ChooseBroom(const Player& player, QuadShape& shape) {
  const bool carrying = static_cast<bool>(player.carried);
  if (player.attackTimer != 0) {
    shape = player.attackActive != 0 ? QuadShape::kTallForward : QuadShape::kTallWide;
    // Index 1 is used while attackActive is set, and then the quad also reaches forward.
    return &broomSwing[player.attackActive != 0 ? 1 : 0];
  }
  if (player.mode == kModeHipDrop) return &broom.spin.Current();
  if (player.state == kStateWalking && player.pMeter == kFullPMeter) {
    if (carrying) return &broom.carryRun.Current();
    shape = QuadShape::kWide;
    return &fullGaugeRun.Current();
  }
  if (player.state == kStateBroomHover || player.state == kStateBroomFlight) {
    if (carrying) return &broom.carryInAir;
    shape = QuadShape::kWide;
    return player.state == kStateBroomHover ? &hover.Current() : &flight.Current();
  }
  return ChooseCommon(player, broom, false, shape);
}

Drawable* PlayerPictures::ChooseDark(const Player& player) {
  if (player.mode == kModeHipDrop) return &darkFall;
  switch (player.state) {
    case kStateStanding: return &darkStand;
    // Only a rising player (vy above 0) shows the jump picture; vy of exactly 0 already shows the
    // fall.
    case kStateInAir: return player.vy > 0.0f ? &darkJump : &darkFall;
    case kStateWalking:
    case kStateBraking: return &darkRun.Current();
    default: return nullptr;
  }
}

void PlayerPictures::Draw(const Player& player, float cameraX, float cameraY) {
  if (player.visible == 0) return;
  QuadShape shape;
  Drawable* picture = Choose(player, shape);
  if (picture == nullptr) return;
  Sprite quad;
  // For example, a centre x of 10.5 tiles with the camera at 3 gives (10.5 - 3) * 32 = 240 view
  // pixels.
  ShapePlayerQuad(quad, (player.CentreX() - cameraX) * 32.0f, (player.bottom - cameraY) * 32.0f, player.facing != 0,
                  shape);
  if (player.invincibility > 0) quad.SetAlpha(127);
  picture->Draw(quad, 0, 0);
}

void ShapePlayerQuad(Sprite& quad, float centreX, float feetY, bool facingRight, QuadShape shape) {
  // front sets the sign, so the same rectangle code serves both facings.
  const float front = facingRight ? 32.0f : -32.0f;
  // Corners 1 and 3 are on the facing side.
  quad.SetRect(centreX - front, feetY + 64.0f, centreX + front, feetY);
  const bool tall = shape == QuadShape::kTallWide || shape == QuadShape::kTallForward;
  if (tall) {
    // Raising only the top corners makes the quad 128 tall while it stays on the feet.
    quad.cornerY[0] += 64.0f;
    quad.cornerY[1] += 64.0f;
  }
  switch (shape) {
    case QuadShape::kWide:
    case QuadShape::kTallWide: quad.Scaled(quad, 2.0f, 1.0f, true); break;
    case QuadShape::kTurned: quad.Scaled(quad, -1.0f, 1.0f, true); break;
    case QuadShape::kWideTurned:
      quad.Scaled(quad, 2.0f, 1.0f, true);
      quad.Scaled(quad, -1.0f, 1.0f, true);
      break;
    case QuadShape::kTallForward:
      // Facing right with centre 100, the rectangle spans 68 to 132, and the facing-side corners
      // move to 196, which is 96 pixels ahead of the centre.
      quad.cornerX[1] += 2.0f * front;
      quad.cornerX[3] += 2.0f * front;
      break;
    case QuadShape::kLowWide:
      quad.Scaled(quad, 2.0f, 1.0f, true);
      quad.Translated(quad, 0.0f, -16.0f, true);
      break;
    case QuadShape::kPlain: break;
  }
}
