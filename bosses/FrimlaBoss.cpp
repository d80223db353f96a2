/*
 * Runs Frimla's fight as two nested state machines: phase goes from starting her scene through the
 * fight and the defeat to raising the boss clear flags, and during the fight attackState cycles
 * shooting, leaping, dropping and landed. fightCounter times the attack states and defeatCounter
 * the defeat. Her drop reads the area map's cells under her two columns, breaking ice into
 * IceDebris effects or landing on other solid blocks. She is drawn only in the fight phase, with a
 * picture chosen from the attack state and its counter.
 */
#include "bosses/FrimlaBoss.h"

#include <algorithm>
#include <cmath>

#include "actors/BossContact.h"
#include "actors/LaunchBullet.h"
#include "actors/SplitBullet.h"
#include "actors/StraightBullet.h"
#include "bosses/BodySprite.h"
#include "bosses/BossDefeat.h"
#include "bosses/BossPhase.h"
#include "bosses/FrimlaScene.h"
#include "engine/GraphicsDevice.h"
#include "engine/MusicManager.h"
#include "engine/SoundManager.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"
#include "stage/IceDebris.h"
#include "stage/SceneStarter.h"

namespace {

constexpr float kBulletBox = 0.25f;
constexpr float kCyanPixels = 16.0f;
constexpr float kCyanSpeed = 0.125f;
constexpr float kBlueSpeeds[3] = {1.0f / 16.0f, 1.0f / 8.0f, 3.0f / 16.0f};
constexpr float kGravity = 1.0f / 32.0f;
constexpr float kFastestFall = -0.5f;
const char* const kBreakSound = "Sound\\blockbreak.wav";

void Bind(Drawable& picture, const char* path) { picture.SetTexture(gTextureManager->Get(path), 0, 0); }

}  // namespace

FrimlaBoss::FrimlaBoss() : BoxActor(kWidth, kHeight) {
  state = kActorActive;
  Bind(stand, "Img\\boss\\frimla\\frimla_003.png");
  Bind(cast, "Img\\boss\\frimla\\frimla_002.png");
  Bind(leap, "Img\\boss\\frimla\\frimla_001.png");
  Bind(drop, "Img\\boss\\frimla\\frimla_000.png");
}

void FrimlaBoss::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  PlaceCentred(static_cast<float>(column) + 1.0f, static_cast<float>(row));
}

void FrimlaBoss::Update() {
  if (phase != kStart) RaisePhaseCounter(fightCounter);
  switch (phase) {
    case kStart:
      // The fight waits until StartSceneIfFree starts her scene; kSetUp then fights in its own
      // first frame.
      if (StartSceneIfFree([](const Handle<Controller>& input) { return new FrimlaScene(input); })) phase = kSetUp;
      break;
    case kSetUp:
      phase = kFight;
      Fight();
      break;
    case kFight: Fight(); break;
    case kDefeat: Defeat(); break;
    default: RaiseBossClearFlags(); break;
  }
}

void FrimlaBoss::Fight() {
  // The defeat starts here, but the rest of this frame's attack still runs.
  if (bottom < kFallenOut) {
    phase = kDefeat;
    defeatCounter = 0;
  }
  switch (attackState) {
    case kShooting: Shoot(); break;
    case kLeaping: Leap(); break;
    case kDropping: Drop(); break;
    default:
      // Landing does not zero fightCounter, so this wait counts on from the drop's start.
      if (fightCounter > static_cast<unsigned int>(kLandedFrames)) {
        // At an interval of 0 no shot would ever come and she would stand
        // for good: the rounds stop quickening at 1.
        interval = std::max(interval - 1, 1);
        attackState = kShooting;
        fightCounter = 0;
      }
      break;
  }
}

void FrimlaBoss::FacePlayer() { facingRight = player->left > left ? 1 : 0; }

void FrimlaBoss::Shoot() {
  const unsigned int i = static_cast<unsigned int>(interval);
  const unsigned int c = fightCounter;
  // With interval i she faces the player before i, shoots cyan at i, casts until 2i, faces until
  // 3i, fires three split shots at 3i, casts until 4i, faces until 5i and leaps at 5i; at i 45 the
  // leap comes at 225.
  if (c < i || (c >= 2 * i && c < 3 * i) || (c >= 4 * i && c < 5 * i)) FacePlayer();
  const float cx = CentreX();
  const float cy = (bottom + top) * 0.5f;
  if (c == i) {
    LaunchBullet<StraightBullet>([&](StraightBullet& bullet) {
      bullet.SetImage("cyan.png", kCyanPixels, kCyanPixels, 0);
      bullet.SetBox(cx, cy, kBulletBox, kBulletBox);
      bullet.AimAtPlayer(kCyanSpeed, 0);
    });
  }
  if (c == 3 * i) {
    for (const float speed : kBlueSpeeds) {
      LaunchBullet<SplitBullet>([&](SplitBullet& bullet) {
        bullet.LoadImage();
        bullet.SetBox(cx, cy, kBulletBox, kBulletBox);
        bullet.AimAtPlayer(speed, 0);
      });
    }
  }
  if (c == 5 * i) {
    fightCounter = 0;
    attackState = kLeaping;
    // The player's right edge is truncated to a whole column and held within 2..18, so 20.6 gives
    // 18; she aims 10 above where she stood.
    targetX = std::clamp(static_cast<float>(static_cast<int>(player->right)), kTargetLeft, kTargetRight);
    startX = cx;
    startY = bottom;
    targetY = bottom + kLeapHeight;
    facingRight = targetX > cx ? 1 : 0;
  }
}

void FrimlaBoss::Leap() {
  if (fightCounter < static_cast<unsigned int>(kLeapFrames)) {
    // Straight-line motion: at fightCounter 15 of 30 she is halfway from start to target.
    const float step = static_cast<float>(fightCounter) / static_cast<float>(kLeapFrames);
    PlaceCentred(startX + step * (targetX - startX), startY + step * (targetY - startY));
    return;
  }
  PlaceCentred(targetX, targetY);
  brokeLeft = brokeRight = justBroke = 0;
  vy = 0.0f;
  fightCounter = 0;
  attackState = kDropping;
}

void FrimlaBoss::Drop() {
  // From rest the 0.5 fall cap is reached after 16 frames of 1/32.
  vy = std::max(vy - kGravity, kFastestFall);
  bottom += vy;
  const int r = static_cast<int>(std::floor(bottom));
  // Below row 0 no cell is met, so she keeps falling until kFallenOut.
  if (r >= 0) {
    const int column = static_cast<int>(std::floor(left));
    MeetCell(column, r, brokeLeft);
    MeetCell(column + 1, r, brokeRight);
    // justBroke is set only after both columns, so both can break in the frame of the first break;
    // for the rest of the drop any ice is landed on.
    justBroke = (brokeLeft != 0 || brokeRight != 0) ? 1 : 0;
  }
  top = bottom + kHeight;
}

void FrimlaBoss::MeetCell(int column, int r, std::uint8_t& broke) {
  // A leap may carry her above the map's top, and her right column may lie
  // past its side: cells outside the map are empty.
  Handle<Block>* cell = areaMap->Cell(column, r);
  if (cell == nullptr || !*cell || (*cell)->solidity == 0) return;
  // The break sound plays for every solid cell she meets, whether she breaks it or lands.
  gSoundManager->Play(kBreakSound, 0, 0, false);
  if ((*cell)->code == kIceCode && broke == 0 && justBroke == 0) {
    cell->Release();
    broke = 1;
    auto* debris = new IceDebris;
    debris->Init(static_cast<float>(column), static_cast<float>(r), gGameState->camera);
    areaMap->effects.Add(debris);
    return;
  }
  // Landing puts her on top of row r.
  bottom = static_cast<float>(r + 1);
  attackState = kLanded;
  gGraphicsDevice->StartShake(0, 7, 30);
  vy = 0.0f;
}

void FrimlaBoss::Defeat() {
  // defeatCounter starts at 0 in Fight, so the music stops and the fall sound plays in the
  // defeat's first frame; the crash comes at 120 and the hand-over at 174.
  if (defeatCounter == static_cast<int>(kFallSoundFrame)) {
    gMusicManager->Stop();
    gSoundManager->Play("Sound\\Fall.wav", 0, 0, false);
  }
  if (defeatCounter == static_cast<int>(kCrashFrame)) {
    gSoundManager->Play(kBreakSound, 0, 0, false);
    gGraphicsDevice->StartShake(0, 10, 50);
  }
  if (defeatCounter == static_cast<int>(kPicturesFrame)) {
    StoreCourseClearPictures();
    phase = kHandOver;
  }
  defeatCounter += 1;
}

bool FrimlaBoss::TouchPlayer(Player& player) {
  const int side = PlayerContactSide(player, left, top, right, bottom, 0.0f, 0.0f);
  if (side == kSideTop && player.state == kStateHipDrop) {
    gSoundManager->Play("Sound\\step.wav", 0, 0, false);
    StompBounce(player, top);
  } else if (side != kSideNone) {
    HurtPlayer(player);
  }
  return false;
}

void FrimlaBoss::Reset() {
  fightCounter = 0;
  attackState = kShooting;
  facingRight = 0;
  brokeLeft = brokeRight = justBroke = 0;
  interval = kFirstInterval;
  state = kActorActive;
  // phase is left as it is, so the fight resumes without her scene.
  PlaceCentred(static_cast<float>(x) + 1.0f, static_cast<float>(y));
}

bool FrimlaBoss::StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t,
                             std::uint8_t) {
  // Strict overlap: a box that only touches her edge does not count.
  return boxLeft < right && boxLeft + boxWidth > left && boxBottom < top && boxBottom + boxHeight > bottom;
}

bool FrimlaBoss::Casting() const {
  const unsigned int i = static_cast<unsigned int>(interval);
  return (fightCounter >= i && fightCounter < 2 * i) || (fightCounter >= 3 * i && fightCounter < 4 * i);
}

void FrimlaBoss::Draw() {
  if (phase != kFight) return;
  Drawable* picture = &stand;
  bool mirrored = facingRight != 0;
  switch (attackState) {
    case kShooting: picture = Casting() ? &cast : &stand; break;
    case kLeaping: picture = &leap; break;
    case kDropping: picture = &drop; break;
    default:
      // Landed: the drop picture until fightCounter 60, then standing, turned from 90 to 120 and
      // from 150 on.
      if (fightCounter >= 60) {
        picture = &stand;
        // She looks round.
        if ((fightCounter >= 90 && fightCounter < 120) || fightCounter >= 150) mirrored = !mirrored;
      } else {
        picture = &drop;
      }
      break;
  }
  Sprite body = BodySprite(camera.Get(), CentreX(), bottom);
  if (mirrored) body.Scaled(body, -1.0f, 1.0f, true);
  picture->Draw(body, 0, 0);
}
