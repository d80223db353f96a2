/*
 * Runs Medrel's fight and draws her bottle. Each Update raises the phase counter and then
 * dispatches on the phase. The start phase moves straight to set-up. Set-up seeds her generator
 * and scatters a column of capsules below her. The fight loops through waiting, lifting, throwing
 * and releasing, and each release appends a new capsule to the map. A stomp from above switches to
 * the defeat phase, which plays the fall sound and later hands over to the course clear. Draw
 * paints the bottle's light, floor, neck and walls, then her body and any capsule she holds.
 */
#include "bosses/MedrelBoss.h"

#include "bosses/BodySprite.h"
#include "bosses/BossContact.h"
#include "bosses/BossDefeat.h"
#include "bosses/BossPhase.h"
#include "bosses/BossSetUp.h"
#include "bosses/MedrelCapsule.h"
#include "engine/MusicManager.h"
#include "engine/SinTable.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"

namespace {

constexpr float kViewWidth = 640.0f;
constexpr float kBottleShown = 0.625f;  // of the bottle's pictures, across the view
constexpr int kColumnGap = 3;           // rows between the capsules of her first column
constexpr int kColumnTop = 5;           // rows below her feet to the column's first capsule
constexpr int kColumnEnd = 20;          // the column stops at this row

void Bind(Drawable& picture, const char* path) { picture.SetTexture(gTextureManager->Get(path), 0, 0); }

}  // namespace

MedrelBoss::MedrelBoss() {
  state = kActorActive;
  Bind(normal, "Img\\boss\\medrel\\omedra_normal.png");
  Bind(throwing, "Img\\boss\\medrel\\omedra_nage.png");
  Bind(down, "Img\\boss\\medrel\\omedra_down.png");
  Bind(falling[0], "Img\\boss\\medrel\\omedra_rakka1.png");
  Bind(falling[1], "Img\\boss\\medrel\\omedra_rakka2.png");
  Bind(bottleBottom, "Img\\boss\\medrel\\bin_bottom.png");
  Bind(bottleTop, "Img\\boss\\medrel\\bin_top_without_huta.png");
  Bind(sideLeft, "Img\\boss\\medrel\\bin_side_left.png");
  Bind(sideRight, "Img\\boss\\medrel\\bin_side_right.png");
  Bind(light, "Img\\boss\\medrel\\light.png");
  Bind(halves[kCapsuleRed], "Img\\boss\\medrel\\Kapsel_red.png");
  Bind(halves[kCapsuleBlue], "Img\\boss\\medrel\\Kapsel_blue.png");
  Bind(halves[kCapsuleYellow], "Img\\boss\\medrel\\Kapsel_yellow.png");
}

// With column 9 the box runs from 9.5625 to 10.4375, so she is centred on column 10. Her top is
// 1.75 rows above the row she stands on.
void MedrelBoss::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  left = static_cast<float>(column) + 1.0f - kWidth * 0.5f;
  right = left + kWidth;
  bottom = static_cast<float>(row);
  top = bottom + kHeight;
}

void MedrelBoss::Update() {
  RaisePhaseCounter(phaseCounter);
  switch (phase) {
    case kBossStart: phase = kBossSetUp; break;
    case kBossSetUp: SetUp(); break;
    case kBossFight: Fight(); break;
    default: Defeat(); break;
  }
}

// Capsules start kColumnTop rows below her feet and follow every kColumnGap rows while the row
// stays above kColumnEnd. Standing on row 60, she places them on rows 55, 52, … 22, twelve in all,
// each with its own drawn column and colours.
void MedrelBoss::SetUp() {
  phase = kBossFight;
  phaseCounter = 0;
  random = MakeBossRandom();
  for (int n = static_cast<int>(bottom - kColumnTop); n > kColumnEnd; n -= kColumnGap) {
    // These locals hide the member bounds inside the loop; they hold the two halves' colours.
    const int right = random->NextInt(2, 0);
    const int left = random->NextInt(2, 0);
    AddCapsule(left, right, random->NextInt(17, 3), n);
  }
}

// The handle goes into the map's list before self is assigned from the list's last entry, so the
// capsule refers to its own entry there. The map and player are set before SetPosition places it.
void MedrelBoss::AddCapsule(int leftColour, int rightColour, int column, int row) const {
  auto* capsule = new MedrelCapsule(leftColour, rightColour);
  areaMap->actors.push_back(Handle<Actor>(capsule));
  capsule->self.Assign(areaMap->actors.back());
  capsule->areaMap = areaMap;
  capsule->player = player;
  capsule->SetPosition(column, row);
}

// Only a player standing on ground or riding, and higher than the stored restart row, moves it.
// Over the fight the restart row therefore only climbs; the height is truncated to a whole row.
void MedrelBoss::RaiseRestartHeight() const {
  const bool standing = player->mode == kModeOnGround || player->mode == kModeRiding;
  if (standing && player->bottom > static_cast<float>(gGameState->restartY))
    gGameState->restartY = static_cast<unsigned int>(static_cast<int>(player->bottom));
}

void MedrelBoss::Fight() {
  RaiseRestartHeight();
  switch (attackState) {
    case kWaiting:
      // Each step holds until the counter passes its frame count, then clears the counter for the
      // next step.
      if (phaseCounter <= kWaitFrames) break;
      attackState = kLifting;
      phaseCounter = 0;
      // The formula alternates with side. A draw of 3 gives column 5 while side is nonzero and
      // column 15 while it is zero; side then flips, so successive throws use the two formulas in
      // turn.
      throwColumn = side != 0 ? random->NextInt(7, 0) + 2 : 18 - random->NextInt(7, 0);
      side = side != 0 ? 0 : 1;
      leftColour = random->NextInt(2, 0);
      rightColour = random->NextInt(2, 0);
      break;
    case kLifting:
      if (phaseCounter <= kLiftFrames) break;
      attackState = kThrowing;
      phaseCounter = 0;
      break;
    case kThrowing:
      if (phaseCounter <= kThrowFrames) break;
      attackState = kReleasing;
      phaseCounter = 0;
      break;
    // The release lasts a single update: the held capsule becomes a real one kThrowDrop rows below
    // y, in the colours drawn at the start of the round.
    default:
      AddCapsule(leftColour, rightColour, throwColumn, y - kThrowDrop);
      attackState = kWaiting;
      phaseCounter = 0;
      break;
  }
}

void MedrelBoss::Defeat() {
  if (phaseCounter == kFallFrame) gSoundManager->Play("Sound\\Fall.wav", 0, 0, false);
  if (phaseCounter >= kHandOverFrame) HandOverToCourseClear();
}

bool MedrelBoss::TouchPlayer(Player& player) {
  if (phase == kBossDefeat) return false;
  const int contact = PlayerContactSide(player, left, top, right, bottom, 0.0f, 0.0f);
  // One stomp from above ends the fight at once; contact on any other side harms the player.
  if (contact == kSideTop) {
    gSoundManager->Play("Sound\\step.wav", 0, 0, false);
    StompBounce(player, top);
    phase = kBossDefeat;
    phaseCounter = 0;
    gMusicManager->Stop();
  } else if (contact != kSideNone) {
    HurtPlayer(player);
  }
  return false;
}

void MedrelBoss::Reset() {
  phaseCounter = 0;
  attackState = kWaiting;
  // Only a fight that has been set up can go on: a stomped Medrel comes
  // back to it.
  if (phase == kBossDefeat) phase = kBossFight;
}

void MedrelBoss::Draw() {
  DrawBottle(camera ? camera->viewY : 0.0f);
  DrawBody();
}

void MedrelBoss::DrawBottle(float viewY) {
  // Rows become pixels at 32 per row, counted from viewY; d is her standing row, truncated.
  const int d = static_cast<int>(bottom);
  const auto rowY = [viewY](float row) { return (row - viewY) * 32.0f; };
  // The light fades from the bottle's floor up to below her.
  const int f = d - 2;
  // Band i gets the alphas 255*(d-2-i)/f and one step of 255 less, over f. Standing on row 10 (f
  // 8), band 1 gets 223 and 191 and band 7 gets 31 and 0, so the light ends at row d-2.
  for (int i = 1; i <= d - 3; ++i) {
    const int l = 255 * (d - 2 - i);
    const auto upper = static_cast<std::uint8_t>((l - 255) / f);
    const auto lower = static_cast<std::uint8_t>(l / f);
    Sprite row(0.0f, rowY(static_cast<float>(i + 1)), kViewWidth, rowY(static_cast<float>(i)));
    row.SetAlphas(upper, upper, lower, lower);
    light.Draw(row, 0, 0);
  }
  // The floor covers rows 0 to 2 and the neck hangs 128 pixels below her feet. Both show only
  // kBottleShown of their pictures' width across the 640-pixel view.
  Sprite floor(0.0f, rowY(2.0f), kViewWidth, rowY(0.0f));
  floor.texRect = TexRect{0.0f, 0.0f, kBottleShown, 1.0f};
  bottleBottom.Draw(floor, 0, 0);
  Sprite neck(0.0f, rowY(bottom), kViewWidth, rowY(bottom) - 128.0f);
  neck.texRect = TexRect{0.0f, 0.0f, kBottleShown, 1.0f};
  bottleTop.Draw(neck, 0, 0);
  // Wall tiles, 32 pixels square, line both edges of the view from row 2 up to row d-4.
  for (int i = 2; i <= d - 5; ++i) {
    const float rowTop = rowY(static_cast<float>(i + 1));
    Sprite wallLeft(0.0f, rowTop, 32.0f, rowTop - 32.0f);
    sideLeft.Draw(wallLeft, 0, 0);
    Sprite wallRight(kViewWidth - 32.0f, rowTop, kViewWidth, rowTop - 32.0f);
    sideRight.Draw(wallRight, 0, 0);
  }
}

void MedrelBoss::DrawBody() {
  Sprite body = BodySprite(camera.Get(), CentreX(), bottom);
  const float x0 = body.cornerX[0];
  const float y0 = body.cornerY[2];
  const int c = static_cast<int>(phaseCounter);
  // Before kFallFrame she turns by -128 and slides 2 pixels left each frame. After it, the -60
  // carries on from where that slide stopped at frame 30, and the drop (c-30)²/4 starts at 0 and
  // reaches 25 pixels at frame 40.
  if (phase == kBossDefeat) {
    if (phaseCounter < kFallFrame) {
      body.Rotated(body, -128 * c, true);
      body.Translated(body, -2.0f * static_cast<float>(c), 0.0f, true);
      down.Draw(body, 0, 0);
    } else {
      const float drop = static_cast<float>((c - 30) * (c - 30)) / 4.0f;
      body.Translated(body, -60.0f, -drop, true);
      falling[(c / 4) % 2].Draw(body, 0, 0);
    }
    return;
  }
  switch (attackState) {
    case kLifting:
      normal.Draw(body, 0, 0);
      DrawHeldCapsule(x0, y0, 0, 0.0f, 0.0f);
      break;
    case kThrowing: {
      throwing.Draw(body, 0, 0);
      const float t = static_cast<float>(c);
      // The capsule spins by 256 a frame, and its pivot x0+32+dx reaches x 320 at t 32. Its lift
      // dy = t(11 - t/2) peaks at 60.5 at t 11, is back to 0 at t 22 and is -160 at t 32.
      DrawHeldCapsule(x0, y0, 256 * c, -(x0 - 320.0f + 32.0f) * t / 32.0f, t * (11.0f - t / 2.0f));
      break;
    }
    default: normal.Draw(body, 0, 0); break;
  }
}

void MedrelBoss::DrawHeldCapsule(float x0, float y0, int angle, float dx, float dy) {
  // Both halves turn about the point between them, a quarter of her
  // picture below its top.
  const float pivotX = x0 + 32.0f + dx;
  const float pivotY = y0 + 48.0f + dy;
  const int colours[2] = {leftColour, rightColour};
  for (int half = 0; half < 2; ++half) {
    // Each half's centre sits 16 pixels to either side of the pivot along the angle. Each half is
    // a 32-pixel square showing its half of the colour's picture and is turned only when the angle
    // is nonzero.
    const float offset = half == 0 ? -16.0f : 16.0f;
    const float cx = pivotX + offset * gSinTable->Cos(angle);
    const float cy = pivotY + offset * gSinTable->Sin(angle);
    Sprite piece(cx - 16.0f, cy + 16.0f, cx + 16.0f, cy - 16.0f);
    const float u = 0.5f * static_cast<float>(half);
    piece.texRect = TexRect{u, 0.0f, u + 0.5f, 1.0f};
    if (angle != 0) piece.Rotated(piece, angle, true);
    halves[colours[half]].Draw(piece, 0, 0);
  }
}
