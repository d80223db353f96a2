/*
 * Runs Sabrel's fight as two state machines. Update steps the phase: waiting for the player, the
 * talk, the fight and the defeat. Fight steps her move state from walking through flaring,
 * dashing, waiting off screen, tumbling and lying to getting up. One counter times every state and
 * is zeroed at most changes, so Draw picks animation frames from it too. TouchPlayer makes the
 * stomp-driven changes, and the ghost moves every frame whatever the phase. SetPosition must run
 * before Update or Draw, since it creates the ghost both use.
 */
#include "bosses/SabrelBoss.h"

#include <algorithm>
#include <cmath>

#include "actors/BossContact.h"
#include "actors/Kedama.h"
#include "actors/LaunchBullet.h"
#include "actors/StraightBullet.h"
#include "bosses/BossDefeat.h"
#include "bosses/BossPhase.h"
#include "bosses/BossQuad.h"
#include "bosses/BossSetUp.h"
#include "engine/MusicManager.h"
#include "engine/SinTable.h"
#include "engine/SoundManager.h"
#include "engine/TextureManager.h"
#include "stage/Block.h"
#include "stage/GameState.h"

namespace {

constexpr float kTalkDistance = 10.0f;
constexpr float kGravity = 1.0f / 128.0f;
constexpr float kKnockUp = 1.0f / 8.0f;
constexpr unsigned int kFlareFrames = 60;
constexpr unsigned int kLyingFrames = 240;
constexpr unsigned int kGettingUpFrames = 60;
constexpr unsigned int kFallFrame = 90;
constexpr unsigned int kHandOverFrame = 210;
constexpr const char* kBossMusic = "Music\\qdvBoss.ogg";

void Bind(Drawable& picture, const char* path) { picture.SetTexture(gTextureManager->Get(path), 0, 0); }

}  // namespace

SabrelBoss::SabrelBoss() : BoxActor(kWidth, kHeight) {
  state = kActorActive;
  const char* const walks[4] = {"Img\\boss\\Sabrel\\sabr_walk1.png", "Img\\boss\\Sabrel\\sabr_walk2.png",
                                "Img\\boss\\Sabrel\\sabr_walk3.png", "Img\\boss\\Sabrel\\sabr_walk4.png"};
  const char* const flares[4] = {"Img\\boss\\Sabrel\\sabr_henka1.png", "Img\\boss\\Sabrel\\sabr_henka2.png",
                                 "Img\\boss\\Sabrel\\sabr_henka3.png", "Img\\boss\\Sabrel\\sabr_henka4.png"};
  for (int i = 0; i < 4; ++i) {
    Bind(walk[i], walks[i]);
    Bind(flare[i], flares[i]);
  }
  Bind(run[0], "Img\\boss\\Sabrel\\sabr_run1.png");
  Bind(run[1], "Img\\boss\\Sabrel\\sabr_run2.png");
  Bind(tumble[0], "Img\\boss\\Sabrel\\sabr_batabata1.png");
  Bind(tumble[1], "Img\\boss\\Sabrel\\sabr_batabata2.png");
  Bind(getUp[0], "Img\\boss\\Sabrel\\sabr_okiru1.png");
  Bind(getUp[1], "Img\\boss\\Sabrel\\sabr_okiru2.png");
  Bind(getUp[2], "Img\\boss\\Sabrel\\sabr_okiru3.png");
  Bind(sign, "Img\\boss\\Sabrel\\hana2.png");
  Bind(danger, "Img\\boss\\Sabrel\\danger.png");
}

void SabrelBoss::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  // Centres her box on column + 1, so she stands across two cells: column 4 gives left 5 - 0.4375
  // = 4.5625.
  PlaceBox(static_cast<float>(column) + 1.0f - kWidth * 0.5f, static_cast<float>(row));
  ghost.Reset(new HalfGhost(static_cast<float>(column), static_cast<float>(row), camera.Get()));
}

void SabrelBoss::Update() {
  RaisePhaseCounter(counter);
  ghost->Update();
  MoveGhost();
  switch (phase) {
    case kWaiting:
      // The talk is tried only when the player's left edge is to the right of a point 10 tiles
      // left of hers; the || means StartBossTalk is not called otherwise.
      if (!(left - kTalkDistance < player->left) || !StartBossTalk("Data\\Event\\SabrelEvent.dat")) return;
      camera->MoveTo(3.0f, 0.0f, 30);
      phase = kStart;
      gMusicManager->Stop();
      gMusicManager->ClearPreloaded();
      gMusicManager->Preload(kBossMusic);
      // A restart after a miss plays the area's music: now hers.
      areaMap->musicPath = kBossMusic;
      break;
    case kStart:
      phase = kFight;
      camera->MoveTo(0.0f, 0.0f, 30);
      // The random source is made only here, so Dash's height draw relies on the fight having been
      // entered through kStart.
      random = MakeBossRandom();
      gMusicManager->Play(kBossMusic);
      counter = 0;
      break;
    case kFight: Fight(); break;
    default: Defeated(); break;
  }
}

void SabrelBoss::MoveGhost() {
  // The clock is read before it advances; s sways the ghost sideways and b bobs it by up to an
  // eighth of a tile, out of step with s.
  const int c = ghostClock;
  ghostClock += 1;
  const float s = gSinTable->Cos(32 * (c + 1));
  const float b = gSinTable->Cos(64 * (c - 15)) / 8.0f;
  const float width = static_cast<float>(areaMap->width);
  const float height = static_cast<float>(areaMap->height);
  const float centreY = (bottom + top) * 0.5f;
  HalfGhost& g = *ghost;
  // Each call lowers ghostEase by one, to no less than 1, and closes 1/ghostEase of the gap. From
  // 50 the ghost covers 1/49, then 1/48 … of what remains, so it speeds up and lands exactly on
  // the target once ghostEase is 1.
  const auto ease = [this, &g](float x, float y) {
    ghostEase = std::max(ghostEase - 1, 1);
    g.x += (x - g.x) / static_cast<float>(ghostEase);
    g.y += (y - g.y) / static_cast<float>(ghostEase);
  };
  switch (moveState) {
    case kWalking:
      g.x = CentreX() + s;
      g.y = centreY + b;
      // Held at 50 while walking, so a flare starts a 49-step glide to the top centre.
      ghostEase = 50;
      break;
    case kFlaring: ease(width * 0.5f, height - 0.5f); break;
    case kDashing:
    case kOffScreen:
      g.x = width * 0.5f + s;
      g.y = height - 0.5f + b;
      // With the tick above, the clock runs five a frame here, so the sway and bob quicken while
      // she dashes.
      ghostClock += 4;
      ghostEase = 20;
      break;
    case kTumbling: ease(CentreX(), centreY); break;
    // Lying and getting up put the ghost back on her with no glide, whatever ghostEase holds.
    default:
      g.x = CentreX() + s;
      g.y = centreY + b;
      break;
  }
}

void SabrelBoss::Fight() {
  // With no hits left, EndFight gets the phase and counter, and speedY is zeroed so a later fall
  // in Defeated starts from rest.
  if (hitsLeft <= 0) {
    EndFight(phase, counter, false);
    speedY = 0.0f;
  }
  switch (moveState) {
    case kWalking: Walk(); break;
    case kFlaring:
      // The stomp set signSpeed to 4; losing 0.5 a frame, it lifts the sign by 3.5, 3, 2.5 … to a
      // peak of 14 after 7 frames, then drops it ever faster.
      signSpeed -= 0.5f;
      signOffset += signSpeed;
      if (counter > kFlareFrames) {
        counter = 0;
        moveState = kDashing;
        // She always dashes rightward first; Dash turns her round at the map's sides.
        speedX = kDashSpeed;
      }
      break;
    case kDashing: Dash(); break;
    case kOffScreen:
      // Dash zeroed the counter on leaving the map, so with 6 hits she waits until it passes 58,
      // and with 1 hit until it passes 43.
      if (counter > static_cast<unsigned int>(OffScreenWait())) {
        moveState = kDashing;
        gSoundManager->Play("Sound\\zubaac.wav", 0, 0, false);
      }
      break;
    case kTumbling: Tumble(); break;
    case kLying:
      if (counter > kLyingFrames) {
        moveState = kGettingUp;
        counter = 0;
      }
      break;
    default:
      if (counter >= kGettingUpFrames) {
        counter = 0;
        moveState = kWalking;
        // She walks off toward the player: left when the player's left edge is left of hers,
        // otherwise right.
        speedX = player->left < left ? -kWalkSpeed : kWalkSpeed;
        ResetSign();
      }
      break;
  }
  if (moveState == kDashing || moveState == kOffScreen) Fire();
  // Walk and tumble frames advance every 8 counter ticks and run frames every 4, so each counter
  // reset restarts the rhythm.
  if (counter % 8 == 0) {
    walkFrame = (walkFrame + 1) % 4;
    tumbleFrame = (tumbleFrame + 1) % 2;
  }
  if (counter % 4 == 0) runFrame = (runFrame + 1) % 2;
}

std::uint32_t SabrelBoss::Sweep() { return gGameState->SweepBox(left, bottom, kWidth, kHeight, speedX, speedY); }

bool SabrelBoss::GroundUnder(float edge) const {
  // Reads the cell under x = edge in the row below her feet: a bottom of 3.0 or 3.9 both read row
  // 2.
  const Block* block = areaMap->BlockAt(static_cast<int>(std::floor(edge)), static_cast<int>(std::floor(bottom)) - 1);
  return block != nullptr && block->solidity != 0;
}

bool SabrelBoss::OnBumpedBlock() const {
  const int row = static_cast<int>(std::floor(bottom)) - 1;
  for (const float edge : {left, right}) {
    const Block* block = areaMap->BlockAt(static_cast<int>(std::floor(edge)), row);
    if (block != nullptr && block->bumped != 0) return true;
  }
  return false;
}

void SabrelBoss::Walk() {
  speedY -= kGravity;
  PlaceBox(left + speedX, bottom + speedY);
  const std::uint32_t sides = Sweep();
  if ((sides & (kBlockedRight | kBlockedLeft)) != 0) speedX = -speedX;
  if ((sides & kBlockedBelow) != 0) {
    speedY = 0.0f;
    // Sets her on top of the row she sank into: a bottom of 2.97 becomes 3.
    PlaceBox(left, static_cast<float>(static_cast<int>(bottom) + 1));
    // A bumped block under her pops her up at 1/8 a frame, and gravity then pulls her back.
    if (OnBumpedBlock()) speedY = kKnockUp;
    // She turns at ledges.
    if ((speedX > 0.0f && !GroundUnder(right)) || (speedX < 0.0f && !GroundUnder(left))) speedX = -speedX;
  }
  facingRight = speedX > 0.0f ? 1 : 0;
  ResetSign();
}

void SabrelBoss::Dash() {
  // The dash moves her only sideways, with no gravity and no sweep, so only the map's sides and
  // bumped blocks change its course.
  PlaceBox(left + speedX, bottom);
  const float width = static_cast<float>(areaMap->width);
  if (right < -1.0f || left > width + 1.0f) {
    speedX = -speedX;
    // The height is 4 × the draw + 2, so draws of 0, 1 and 2 give rows 2, 6 and 10.
    PlaceBox(left, static_cast<float>(4 * random->NextInt(2, 0) + 2));
    moveState = kOffScreen;
    counter = 0;
  } else if (OnBumpedBlock()) {
    counter = 0;
    moveState = kTumbling;
    gSoundManager->Play("Sound\\brake.wav", 0, 0, false);
    speedY = kKnockUp;
    tumbleAngle = 0;
    // The tumble keeps a quarter of the dash speed: 0.75 becomes 0.1875.
    speedX /= 4.0f;
  }
  facingRight = speedX > 0.0f ? 1 : 0;
}

void SabrelBoss::Tumble() {
  speedY -= kGravity;
  PlaceBox(left + speedX, bottom + speedY);
  // The map's sides stop her as walls do: beyond them no floor would ever
  // end her tumble, and the fight with it.
  const bool outside = left < 0.0f || right > static_cast<float>(areaMap->width);
  const std::uint32_t sides = Sweep();
  if (outside || (sides & (kBlockedRight | kBlockedLeft)) != 0) {
    // A wall or map side sends her back at half speed, and she steps once at that speed right
    // away.
    speedX = -speedX / 2.0f;
    PlaceBox(left + speedX, bottom);
  }
  if ((sides & kBlockedBelow) != 0) {
    speedY = 0.0f;
    // Landing rounds her bottom up to the next whole row and zeroes the counter for the lying
    // wait.
    PlaceBox(left, std::ceil(bottom));
    counter = 0;
    moveState = kLying;
  }
  facingRight = speedX > 0.0f ? 1 : 0;
  // The spin runs against her motion, 1024 units a frame.
  tumbleAngle += speedX > 0.0f ? -1024 : 1024;
}

// A fan that sweeps from side to side below the ghost, where it hovers.
void SabrelBoss::Fire() {
  fireCounter += 1;
  // One bullet every FireInterval frames: every 16th with six hits left, every 11th with one.
  if (fireCounter % FireInterval() != 0) return;
  gSoundManager->Play("Sound\\zuba.wav", -500, 0, false);
  // Bullets leave the top centre of the map, where MoveGhost holds the ghost during a dash.
  const float x = static_cast<float>(areaMap->width) * 0.5f;
  const float y = static_cast<float>(areaMap->height) - 0.5f;
  // As the cosine swings between -1 and 1, the angle swings between 2048 and 4096, so the stream
  // sweeps across and back.
  const int angle = 3072 + static_cast<int>(1024.0f * gSinTable->Cos(16 * (fireCounter % 256)));
  LaunchBullet<StraightBullet>([&](StraightBullet& bullet) {
    bullet.SetImage("red.png", 64.0f, 64.0f, 0);
    bullet.SetBox(x, y, 0.5f, 0.5f);
    bullet.SetVelocityRotated(1.0f / 8.0f, 0.0f, angle);
  });
}

void SabrelBoss::Defeated() {
  if (counter == kFallFrame) gSoundManager->Play("Sound\\Fall.wav", 0, 0, false);
  // Only ticks 91 to 209 move her, by gravity and with no sweep, so no floor stops her; from 210
  // on, HandOverToCourseClear is called.
  if (counter > kFallFrame && counter < kHandOverFrame) {
    speedY -= kGravity;
    PlaceBox(left, bottom + speedY);
  }
  if (counter >= kHandOverFrame) HandOverToCourseClear();
}

void SabrelBoss::ResetSign() {
  signSpeed = 0.0f;
  signOffset = 0.0f;
}

bool SabrelBoss::TouchPlayer(Player& player) {
  // Beaten, she lies still: a landing or a touch then must not cost a life.
  if (phase == kDefeat) return false;
  const int side = PlayerContactSide(player, left, top, right, bottom, speedX, speedY);
  if (side == kSideNone) return false;
  if (side != kSideTop) {
    if (moveState != kLying) HurtPlayer(player);
    return false;
  }
  if (moveState == kWalking) {
    gSoundManager->Play("Sound\\step.wav", 0, 0, false);
    StompBounce(player, top);
    counter = 0;
    fireCounter = 0;
    moveState = kFlaring;
    signSpeed = 4.0f;
  } else if (moveState == kLying) {
    // On her lying, only a landing in the hip drop state counts; any other landing there does
    // nothing.
    if (player.state != kStateHipDrop) return false;
    gSoundManager->Play("Sound\\step.wav", 0, 0, false);
    StompBounce(player, top);
    counter = 0;
    hitsLeft -= 1;
    // Each hit also sets her getting up, so the next hit needs another trip over a bumped block.
    moveState = kGettingUp;
  } else {
    StompBounce(player, top);
    // Any other landing bounces the player and sets its horizontal speed to its offset from her: a
    // player half a tile to her right gets 0.5.
    player.vx = player.left - left;
  }
  // TouchPlayer returns false in every case.
  return false;
}

void SabrelBoss::Reset() {
  // The phase is left as it is.
  counter = 0;
  moveState = kWalking;
  state = kActorActive;
  speedX = -kWalkSpeed;
  speedY = 0.0f;
  signOffset = 0.0f;
  SetPosition(x, y);
}

bool SabrelBoss::StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t,
                             std::uint8_t) {
  // The shot's box runs from boxBottom up to boxBottom + boxHeight and is passed as left, top,
  // right, bottom beside her own.
  return BodiesOverlap(boxLeft, boxBottom + boxHeight, boxLeft + boxWidth, boxBottom, left, top, right, bottom);
}

void SabrelBoss::Draw() {
  const float viewY = camera ? camera->viewY : 0.0f;
  // The warning is drawn first, so she and the ghost lie over it.
  if (moveState == kOffScreen && phase != kDefeat) DrawDanger(viewY);
  const bool mirrored = facingRight != 0;
  Sprite quad = StandingQuad(camera.Get(), CentreX(), bottom, 64.0f, mirrored);
  Sprite signQuad = quad;
  // The sign is shifted 30 pixels one way or the other by her facing, and by signOffset + 9
  // vertically.
  signQuad.Translated(signQuad, mirrored ? -30.0f : 30.0f, signOffset + 9.0f, true);
  Sprite wide = quad;
  wide.Scaled(wide, 2.0f, 1.0f, true);
  if (phase == kDefeat) {
    getUp[0].Draw(quad, 0, 0);
  } else {
    switch (moveState) {
      case kWalking:
        walk[walkFrame].Draw(wide, 0, 0);
        sign.Draw(signQuad, 0, 0);
        break;
      case kFlaring:
        // Flare frames change every 16 ticks: ticks 0–15 show frame 0 and 48–59 frame 3, and frame
        // 3 stays after that.
        flare[counter < kFlareFrames ? counter / 16 : 3].Draw(quad, 0, 0);
        sign.Draw(signQuad, 0, 0);
        break;
      case kDashing:
        // Afterimages fading in behind her, then her.
        for (int k = 16; k >= 1; --k) {
          Sprite after = wide;
          // k = 16 is drawn first, 96 pixels behind her with alpha 0; k = 1, 6 pixels behind, has
          // alpha 239, so nearer copies lie on top.
          after.Translated(after, static_cast<float>(6 * k) * (mirrored ? -1.0f : 1.0f), 0.0f, true);
          after.SetAlpha(static_cast<std::uint8_t>((16 - k) * 255 / 16));
          run[runFrame].Draw(after, 0, 0);
        }
        run[runFrame].Draw(wide, 0, 0);
        break;
      case kOffScreen: break;
      case kTumbling:
        quad.Rotated(quad, tumbleAngle, true);
        tumble[tumbleFrame].Draw(quad, 0, 0);
        break;
      case kLying: tumble[tumbleFrame].Draw(quad, 0, 0); break;
      // Getting up shows frame 0 until tick 45, frame 1 for ticks 45–52, then frame 2.
      default: getUp[counter < 45 ? 0 : counter < 53 ? 1 : 2].Draw(quad, 0, 0); break;
    }
  }
  // The ghost is drawn last, over her.
  ghost->Draw();
}

// Blinking on the side she will come in from, once she has waited 35 frames.
void SabrelBoss::DrawDanger(float viewY) {
  // The value-4 bit of the counter hides it, so after tick 35 it blinks: ticks 36–39 hide, 40–43
  // show.
  if ((counter & 4) != 0 || counter <= 35) return;
  // A left edge off the map's left picks the strip from pixel 5 to 69; otherwise it is 570 to 640.
  const float x0 = left < 0.0f ? 5.0f : 570.0f;
  const float x1 = left < 0.0f ? 69.0f : 640.0f;
  // Her bottom's height above the view becomes pixels at 32 per tile, and the warning stands 64
  // pixels tall from there.
  const float y0 = (bottom - viewY) * 32.0f;
  Sprite warning(x0, y0 + 64.0f, x1, y0);
  danger.Draw(warning, 0, 0);
}
