/*
 * Drives an orange kedama through its modes. It waits until it is within the 1.0 view margin, then
 * hovers as a cloud for 120 frames. Next it bursts upward until its speed turns down, and from
 * then on it chases the player walking or in the air. Leaving the 2.0 margin resets it and parks
 * it, and it waits again only once it is outside the 1.5 margin. Swing, Stomp and Shot all call
 * Defeat, which sets kDefeated. After that Reset and Step do nothing and Draw shows only the
 * shadow mark.
 */
#include "actors/OrangeKedama.h"

#include "engine/SoundManager.h"
#include "stage/GameState.h"

OrangeKedama::OrangeKedama() : Kedama(0.875f, 0.75f), walkFrame(walk.Begin()), cloudFrame(cloud.Begin()) {
  Bind(walk.frames[0], "Img\\Object\\k-orenge\\kedamaG1.png");
  Bind(walk.frames[1], "Img\\Object\\k-orenge\\kedamaG2.png");
  Bind(rising, "Img\\Object\\k-orenge\\kedamaF.png");
  Bind(air, "Img\\Object\\k-orenge\\kedamaA1.png");
  Bind(shadow, "Img\\Object\\k-black\\kedamaSh.png");
  Bind(cloud.frames[0], "Img\\Object\\fluffo1.png");
  Bind(cloud.frames[1], "Img\\Object\\fluffo2.png");
}

void OrangeKedama::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  SetSize(0.875f, 0.75f);
  PlaceHome();
}

void OrangeKedama::Reset() {
  // A defeated kedama is never brought back.
  if (mode == kDefeated) return;
  frameCounter = 0;
  vy = vx = 0.0f;
  PlaceHome();
  state = kActorWaiting;
  carried = 0;
}

bool OrangeKedama::GetBody(float& centreX, float& outLeft, float& outRight, float& outTop, float& outBottom) {
  return mode != kDefeated && Kedama::GetBody(centreX, outLeft, outRight, outTop, outBottom);
}

void OrangeKedama::Pursue() {
  // Accelerates 1/256 a frame toward the player, capped at 0.125; from rest it needs 32 frames to
  // reach full speed.
  if (player->left < left) {
    vx -= 1.0f / 256.0f;
    if (vx < -0.125f) vx = -0.125f;
  } else {
    vx += 1.0f / 256.0f;
    if (vx > 0.125f) vx = 0.125f;
  }
}

std::uint32_t OrangeKedama::SweepStrict() {
  return gGameState->SweepBoxStrict(left, top, right, bottom, width, height, vx, vy);
}

std::uint32_t OrangeKedama::Run() {
  // Moves vertically, then horizontally, then runs one sweep for both.
  Gravity();
  bottom += vy;
  top = bottom + height;
  Pursue();
  left += vx;
  right = left + width;
  return SweepStrict();
}

void OrangeKedama::Update() {
  ++frameCounter;
  if (state == kActorWaiting && NearView(1.0f)) {
    mode = kCloud;
    frameCounter = 0;
    state = kActorActive;
  }
  if (state == kActorParked && !NearView(1.5f)) state = kActorWaiting;
  if (state != kActorActive) return;
  if (!NearView(2.0f) && mode != kDefeated) {
    // Reset sets it home and waiting, and Parked then holds it idle until it leaves the 1.5
    // margin.
    Reset();
    state = kActorParked;
  }
  if (mode == kDefeated) return;
  Step();
  // Walk frames advance every 4 frames and cloud frames every 15.
  if (frameCounter % 4 == 0) walkFrame.Next();
  if (frameCounter % 15 == 0) cloudFrame.Next();
}

void OrangeKedama::Step() {
  switch (mode) {
    case kCloud:
      // frameCounter was zeroed on activation, so the cloud hovers for 120 frames.
      if (frameCounter <= 120) return;
      frameCounter = 0;
      mode = kBursting;
      vy = 0.375f;
      vx = 0.0f;
      gSoundManager->Play("Sound\\blockbreak.wav", 0, 0, false);
      // The mark is set here and never cleared, not even by Reset.
      shadowMark = 1;
      return;
    case kBursting:
      Gravity();
      bottom += vy;
      top = bottom + height;
      // Only vertical motion while bursting; a ceiling stops the rise, and once vy is not above 0
      // it is in the air.
      if ((SweepStrict() & kBlockedAbove) != 0) vy = 0.0f;
      if (vy <= 0.0f) {
        frameCounter = 0;
        mode = kInAir;
      }
      return;
    case kWalking: {
      const std::uint32_t sides = Run();
      if ((sides & kBlockedAbove) != 0) vy = 0.0f;
      if ((sides & kBlockedBelow) != 0) {
        vy = 0.0f;
        // The sweep has set the body on the block: the row under it.
        KnockOutIfBumped(static_cast<int>(bottom) - 1);
      }
      if ((sides & (kBlockedRight | kBlockedLeft)) != 0) {
        // Judged by the direction it was moving: moving left, the wall counts as toward the player
        // only if the player is further left.
        const bool towardPlayer = vx < 0.0f ? player->left < left : player->left >= left;
        vx = 0.0f;
        if (towardPlayer) {
          // Only a wall on the player's side makes it jump; any other wall just stops it until
          // Pursue turns it.
          vy = 0.375f;
          mode = kInAir;
        }
      }
      return;
    }
    default: {  // in the air
      const std::uint32_t sides = Run();
      // Only one side per frame is answered, in the order above, sideways, below, and landing
      // switches to walking.
      if ((sides & kBlockedAbove) != 0) {
        vy = 0.0f;
      } else if ((sides & (kBlockedRight | kBlockedLeft)) != 0) {
        vx = 0.0f;
      } else if ((sides & kBlockedBelow) != 0) {
        vy = 0.0f;
        mode = kWalking;
      }
      return;
    }
  }
}

void OrangeKedama::Draw() {
  const float viewX = camera ? camera->viewX : 0.0f;
  const float viewY = camera ? camera->viewY : 0.0f;
  if (shadowMark != 0) {
    // Where the cloud was: 64 x 64 pixels on the home cell.
    const float x0 = (static_cast<float>(x) + 0.5f - viewX) * 32.0f - 32.0f;
    const float y1 = (static_cast<float>(y) - viewY) * 32.0f;
    Sprite sprite;
    sprite.SetRect(x0, y1 + 64.0f, x0 + 64.0f, y1);
    shadow.Draw(sprite, 0, 0);
  }
  if (state != kActorActive || mode == kDefeated) return;
  Sprite sprite;
  BodyQuad(sprite, 64.0f, 64.0f, !(player->left < left), false);
  Drawable* picture = &walkFrame.Current();
  switch (mode) {
    case kCloud:
      // The cloud is lifted 16 pixels and drawn at three quarters size.
      sprite.Translated(sprite, 0.0f, -16.0f, true);
      sprite.Scaled(sprite, 0.75f, 0.75f, true);
      picture = &cloudFrame.Current();
      break;
    case kBursting: picture = &rising; break;
    case kInAir: picture = &air; break;
    default: break;
  }
  picture->Draw(sprite, 0, 0);
}

bool OrangeKedama::Swing(Player& player) {
  Defeat(Toward(player));
  return true;
}

bool OrangeKedama::Stomp(Player& player) {
  // A hip drop plays the ouch sound instead of bouncing the player.
  if (player.state == kStateHipDrop)
    gSoundManager->Play(kKedamaOuchSound, 0, 0, false);
  else
    StompBounce(player);
  Defeat(Toward(player));
  StompScore(player);
  return false;
}

void OrangeKedama::Shot(std::uint8_t facing, std::uint8_t lob) {
  Defeat(facing);
  // Lobbed shots score 500 and straight ones 100.
  gGameState->score += lob != 0 ? 500 : 100;
}

bool OrangeKedama::Defeat(std::uint8_t facing) {
  ShowDefeat(facing, kKedamaOrange, 0, 0);
  mode = kDefeated;
  return true;
}
