/*
 * Runs Gourdle from set-up to the ending. Update first steps the three animation frames, then
 * dispatches on phase. SetUp adds the body and the generator, the entrance and the talk wait, and
 * each fight frame runs Barrage or Hurt and then moves the body after him. Hits come through
 * Defeat, from a stomp in TouchPlayer or a strike. Defeat saves the attack and enters kHurt, and
 * Hurt takes the hit off when its frames run out. Beaten plays the defeat steps and starts
 * EndingScene.
 */
#include "bosses/GourdleBoss.h"

#include <string>

#include "actors/BossContact.h"
#include "actors/Kedama.h"
#include "actors/LaunchBullet.h"
#include "actors/SpawnKedama.h"
#include "actors/StraightBullet.h"
#include "bosses/BossPhase.h"
#include "bosses/BossSetUp.h"
#include "bosses/EndingScene.h"
#include "bosses/GourdleBody.h"
#include "bosses/GourdleMini.h"
#include "engine/MusicManager.h"
#include "engine/SinTable.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "engine/TextTokens.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"
#include "stage/SceneStarter.h"

namespace {

constexpr float kWidth = 1.875f;
constexpr float kHeight = 2.5f;
constexpr unsigned int kMoveFrames = 30;
// At 17 of 4096 a frame, a full turn takes about 241 frames.
constexpr int kSpiralTurn = 17;  // 4096ths of a turn per frame
constexpr unsigned int kSmallPeriod = 16;
constexpr unsigned int kLargePeriod = 600;
constexpr float kMiniHop = 0.25f;
constexpr float kLibraneFall = 1.0f / 32.0f;

Handle<Texture> Picture(const std::string& folder, const std::string& name) {
  return gTextureManager->Get("Img\\boss\\" + folder + "\\" + name + ".png");
}

}  // namespace

GourdleBoss::GourdleBoss() : BoxActor(kWidth, kHeight) {
  state = kActorActive;
  PlaceBox(kStartLeft, kStartBottom);
  for (int i = 0; i < 4; ++i) {
    big.frames[i].SetTexture(Picture("gourdle", "gourdle_big" + FormatZeroPadded(i + 1, 2)), 0, 0);
    entrance.frames[i].SetTexture(Picture("gourdle", "gourdle_varnel" + FormatZeroPadded(i + 1, 2)), 0, 0);
  }
  for (int i = 0; i < 16; ++i)
    hurt.frames[i].SetTexture(Picture("gourdle", "gourdle_ouch" + FormatZeroPadded(i + 1, 2)), 0, 0);
  librane.SetTexture(Picture("libran", "Librane"), 0, 0);
}

void GourdleBoss::Update() {
  // The counter stands still while he is hurt, so the barrage resumes where it stopped.
  if (attackState != kHurt) RaisePhaseCounter(phaseCounter);
  bigFrame = (bigFrame + 1) % 4;
  entranceFrame = (entranceFrame + 1) % 4;
  hurtFrame = (hurtFrame + 1) % 16;
  switch (phase) {
    case kSetUp: SetUp(); break;
    case kEntrance:
      if (phaseCounter < kEntranceFrames) break;
      phase = kTalk;
      phaseCounter = 0;
      break;
    case kTalk:
      if (!StartBossTalk("Data\\Event\\GourdleEvent.dat")) break;
      phase = kFight;
      phaseCounter = 0;
      break;
    case kFight:
      // The corner from before this frame's move gives TouchPlayer his motion.
      prevLeft = left;
      prevBottom = bottom;
      if (attackState == kHurt) {
        Hurt();
      } else {
        Barrage();
      }
      // The body follows after he has moved, using this frame's position.
      body->Follow(CentreX(), bottom);
      break;
    default: Beaten(); break;
  }
}

// The body, appended to the map like any actor, the restart point and the
// fight's generator.
void GourdleBoss::SetUp() {
  AreaMap* map = gGameState->CurrentArea();
  body.Reset(new GourdleBody);
  // The map's last entry is the handle just pushed, and it becomes the body's self.
  map->actors.push_back(Handle<Actor>(body));
  body->areaMap = map;
  body->player = player;
  body->SetPosition(static_cast<int>(CentreX()), static_cast<int>((top + bottom) * 0.5f));
  body->self.Assign(map->actors.back());
  random = MakeBossRandom();
  // The restart point is stored once, at set-up.
  StoreRestartPoint(*player);
  phase = kEntrance;
}

void GourdleBoss::Barrage() {
  // hitsLeft reaches 0 only in Hurt, so the beaten phase starts on the frame after the last hurt
  // ends, and the body stops harming from then on.
  if (hitsLeft == 0) {
    phase = kBeaten;
    phaseCounter = 0;
    step = 0;
    body->harmful = 0;
    return;
  }
  if (step == kToMiddle) {
    if (phaseCounter < kMoveFrames) {
      // Each frame covers 1/(frames left) of the remaining distance, so he arrives exactly. At
      // counter 28 he covers half of what is left, and at 29 all of it.
      const float share = 1.0f / static_cast<float>(kMoveFrames - phaseCounter);
      PlaceBox(left + (kMiddleX - kWidth * 0.5f - left) * share, bottom + (kMiddleBottom - bottom) * share);
      return;
    }
    step = kFiring;
    phaseCounter = 0;
    PlaceBox(kMiddleX - kWidth * 0.5f, bottom);
  }
  // Firing counts from 0 on the first frame after reaching the middle.
  Fire(phaseCounter);
  spawnTimer -= 1;
  if (spawnTimer != 0) return;
  // When the timer reaches zero, a new wait comes from NextInt(420, 300) and a mini is spawned.
  spawnTimer = random->NextInt(420, 300);
  SpawnMini();
}

// The two small streams turn 17/4096 of a turn a frame, the blue one leaving
// opposite to the cyan one half a period later; the large one is aimed.
void GourdleBoss::Fire(unsigned int c) {
  const float centreX = CentreX();
  const float centreY = (top + bottom) * 0.5f;
  const int angle = kSpiralTurn * static_cast<int>(c);
  const auto small = [&](const char* image, float speed) {
    LaunchBullet<StraightBullet>([&](StraightBullet& bullet) {
      bullet.SetImage(image, 32.0f, 16.0f, 0);
      bullet.SetBox(centreX, centreY, 0.25f, 0.25f);
      bullet.SetVelocityRotated(speed, 0.0f, angle);
    });
  };
  // With a period of 16, cyan bullets leave at counts 0, 16, 32 and so on. Blue bullets leave at
  // 8, 24 and so on, at negative speed, so they go opposite to that frame's angle.
  if (c % kSmallPeriod == 0) small("cyan.png", 1.0f / 16.0f);
  if (c % kSmallPeriod == kSmallPeriod / 2) small("blue____.png", -1.0f / 16.0f);
  // The aimed red bullet comes at counts 0, 600, 1200 and so on, at 1/32 a frame.
  if (c % kLargePeriod != 0) return;
  LaunchBullet<StraightBullet>([&](StraightBullet& bullet) {
    bullet.SetImage("red.png", 64.0f, 64.0f, 0);
    bullet.SetBox(centreX, centreY, 0.5f, 0.5f);
    bullet.AimAtPlayer(1.0f / 32.0f, 0);
  });
}

// Out of his head, hopping up.
void GourdleBoss::SpawnMini() {
  GourdleMini& mini = SpawnKedama(new GourdleMini(1), static_cast<int>(CentreX()), static_cast<int>(top));
  // The mini starts at his centre column and top row with an upward speed of 0.25.
  mini.vy = kMiniHop;
}

void GourdleBoss::Hurt() {
  if (hurtCounter < kHurtFrames) {
    hurtCounter += 1;
    return;
  }
  // The hit is taken off only after hurtCounter has reached kHurtFrames, and Defeat refuses new
  // hits until then.
  hitsLeft -= 1;
  attackState = savedAttackState;
}

void GourdleBoss::NextStep(int next) {
  step = next;
  phaseCounter = 0;
}

void GourdleBoss::Beaten() {
  if (step == 0) {
    // Step 0 lasts one frame. Each later step, up to kEndingStep, waits for its own count in
    // kDefeatStepFrames.
    player->Freeze();
    gMusicManager->Stop();
    NextStep(1);
  } else if (step < kEndingStep && phaseCounter >= kDefeatStepFrames[step - 1]) {
    if (step == 1) {
      // Leaving step 1, Librane appears at his centre and bottom.
      libraneX = CentreX();
      libraneBottom = bottom;
    }
    NextStep(step + 1);
  }
  if (step >= 2 && libraneBottom > kLibraneFloor) {
    libraneBottom -= kLibraneFall;
    // Librane falls 1/32 a frame and is clamped at kLibraneFloor.
    if (libraneBottom < kLibraneFloor) libraneBottom = kLibraneFloor;
  }
  if (step != kEndingStep) return;
  // The player stands frozen: the ending is given the real input.
  if (StartSceneIfFree([](const Handle<Controller>& input) { return new EndingScene(input); })) step += 1;
}

bool GourdleBoss::GetBody(float& centreX, float& outLeft, float& outRight, float& outTop, float& outBottom) {
  return KedamaGetBody(state, left, top, right, bottom, centreX, outLeft, outRight, outTop, outBottom);
}

bool GourdleBoss::TouchPlayer(Player& player) {
  if (phase == kBeaten) return false;
  const int side = PlayerContactSide(player, left, top, right, bottom, left - prevLeft, bottom - prevBottom);
  if (side == 0) return false;
  // Only a hip-drop contact on his top side counts as a stomp, and any other contact harms the
  // player.
  if (side == kSideTop && player.state == kStateHipDrop) {
    gSoundManager->Play("Sound\\step.wav", 0, 0, false);
    StompBounce(player, top);
    Defeat(1);
  } else {
    HurtPlayer(player);
  }
  // Any contact answers true, the stomp included.
  return true;
}

void GourdleBoss::Reset() {
  if (hitsLeft == 0) hitsLeft = 1;
  phaseCounter = 0;
  // A hurt in progress ends without its hit being taken off.
  if (attackState == kHurt) attackState = savedAttackState;
  // After a miss he is never lower than kLowestAfterMiss.
  if (bottom < kLowestAfterMiss) PlaceBox(left, kLowestAfterMiss);
}

bool GourdleBoss::StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t,
                              std::uint8_t) {
  return Meets(boxLeft, boxBottom, boxWidth, boxHeight);
}

bool GourdleBoss::Defeat(std::uint8_t) {
  // A refused strike still answers true, so it ends on him.
  if (phase != kFight || attackState == kHurt || hitsLeft == 0) return true;
  // The clean-up runs when the last hit lands, before Hurt takes it off.
  if (hitsLeft == 1) LastHit();
  savedAttackState = attackState;
  hurtCounter = 0;
  attackState = kHurt;
  return true;
}

// Every other actor still in play is felled once, thrown to a side drawn
// from his generator, and the bullets are gone.
void GourdleBoss::LastHit() {
  AreaMap* map = gGameState->CurrentArea();
  map->actors.ForEach([this](Actor& actor) {
    // Skips himself and finished actors, and defeats every other actor once, facing drawn from his
    // generator.
    if (actor.self.Equals(self) || actor.state == kActorFinished) return;
    actor.Defeat(random->NextInt(1, 0) == 0 ? 1 : 0);
  });
  map->bullets.clear();
}

void GourdleBoss::DrawQuad(Drawable& picture, int angle, float scale, float raise) {
  const float viewX = camera ? camera->viewX : 0.0f;
  const float viewY = camera ? camera->viewY : 0.0f;
  const float centre = (CentreX() - viewX) * 32.0f;
  // The 128-pixel-square picture is centred on his x, with its bottom one tile under his plus
  // raise. Swapping the x edges mirrors it when the player is left of him.
  const float base = (bottom - viewY) * 32.0f - 32.0f + raise;
  const bool mirrored = player->left < left;
  Sprite quad(mirrored ? centre + 64.0f : centre - 64.0f, base + 128.0f, mirrored ? centre - 64.0f : centre + 64.0f,
              base);
  if (scale != 1.0f) quad.Scaled(quad, scale, scale, true);
  if (angle != 0) quad.Rotated(quad, angle, true);
  picture.Draw(quad, 0, 0);
}

void GourdleBoss::Draw() {
  const int c = static_cast<int>(phaseCounter);
  Drawable& ouch = hurt.frames[hurtFrame];
  switch (phase) {
    case kEntrance:
      if (phaseCounter < kSinkFrames) {
        // The raise shrinks to 0 by 2/3 pixel a frame. For example, 30 frames left lifts the
        // picture 20 pixels.
        DrawQuad(entrance.frames[entranceFrame], 0, 1.0f, static_cast<float>(kSinkFrames - phaseCounter) * 2.0f / 3.0f);
      } else {
        DrawQuad(big.frames[bigFrame], 0, 1.0f, 0.0f);
      }
      return;
    case kFight:
      if (attackState == kHurt) {
        // The wobble angle follows a cosine of hurtCounter at 128 a frame out of 4096, swinging up
        // to 64 either way.
        DrawQuad(ouch, static_cast<int>(gSinTable->Cos(((hurtCounter - 8) * 128) % 4096) * 64.0f), 1.0f, 0.0f);
      } else {
        DrawQuad(big.frames[bigFrame], 0, 1.0f, 0.0f);
      }
      return;
    case kBeaten: break;
    default: return;
  }
  switch (step) {
    case 0: DrawQuad(ouch, 0, 1.0f, 0.0f); break;
    // Step 1 turns him to -2048 over 30 frames, step 2 holds 2048, and step 3 turns back from 2048
    // while shrinking. At c = 32 the scale is 1 / (32 / 32 + 1) = 0.5.
    case 1: DrawQuad(ouch, c * -2048 / 30, 1.0f, 0.0f); break;
    case 2: DrawQuad(ouch, 2048, 1.0f, 0.0f); break;
    case 3: DrawQuad(ouch, (16 - c) * 128, 1.0f / (static_cast<float>(c) / 32.0f + 1.0f), 0.0f); break;
    default: break;
  }
  // Librane is drawn from step 2 on as a 64-pixel-wide picture, mirrored like him.
  if (step < 2) return;
  const float viewX = camera ? camera->viewX : 0.0f;
  const float viewY = camera ? camera->viewY : 0.0f;
  const float x = (libraneX - viewX) * 32.0f;
  const float y = (libraneBottom - viewY) * 32.0f;
  const bool mirrored = player->left < left;
  Sprite quad(mirrored ? x + 32.0f : x - 32.0f, y + 64.0f, mirrored ? x - 32.0f : x + 32.0f, y);
  librane.Draw(quad, 0, 0);
}
