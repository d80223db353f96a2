/*
 * Drives Gatrun through her talk, her rounds among the pipes and her fall once beaten. Update
 * starts the talk first, then runs Round while the phase is kBossFight and Defeat otherwise. Round
 * places her box from attackState and phaseCounter. NewRound ends every sink: it picks her next
 * pipe, spawns shooters and clears hitTaken. TouchPlayer counts stomps and passes the last one to
 * EndFight.
 */
#include "bosses/GatrunBoss.h"

#include <string>

#include "actors/BossContact.h"
#include "actors/ShooterKedama.h"
#include "actors/SpawnKedama.h"
#include "bosses/BossDefeat.h"
#include "bosses/BossPhase.h"
#include "bosses/BossSetUp.h"
#include "bosses/BossShuffle.h"
#include "engine/GraphicsDevice.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"

namespace {

// kTravel is 1.75 tiles, covered in 60 frames while sinking or rising. At phaseCounter 30 she has
// moved 30 * 1.75 / 60 = 0.875 tiles.
constexpr float kTravel = GatrunBoss::kHiddenDepth - GatrunBoss::kUpDepth;
constexpr unsigned int kSinkFrames = 60;
constexpr unsigned int kHiddenFrames = 90;
constexpr unsigned int kRiseFrames = 60;
constexpr unsigned int kUpFrames = 120;
constexpr float kFallStep = 1.0f / 64.0f;
constexpr unsigned int kHandOverFrame = 60;  // after the splash

Handle<Texture> Picture(const std::string& name) { return gTextureManager->Get("Img\\boss\\gatrun\\" + name + ".png"); }

}  // namespace

GatrunBoss::GatrunBoss() : BoxActor(kWidth, kHeight) {
  state = kActorActive;
  StandInPipe(-kUpDepth);
  for (int i = 0; i < 4; ++i) pictures.frames[i].SetTexture(Picture("gatrun" + std::to_string(i + 1)), 0, 0);
  pipes.SetTexture(Picture("Pipe1"), 0, 0);
  lastPipe.SetTexture(Picture("Pipe2"), 0, 0);
}

void GatrunBoss::StandInPipe(float depth) {
  PlaceBox(PipeCentre(currentPipe) - kWidth * 0.5f, kPipeTops[currentPipe] + depth);
}

void GatrunBoss::Update() {
  if (phase == kBossStart) {
    // The talk is retried every frame until it starts, and the generator is made only then.
    if (!StartBossTalk("Data\\Event\\GatrunEvent.dat")) return;
    phase = kBossFight;
    random = MakeBossRandom();
    return;
  }
  RaisePhaseCounter(phaseCounter);
  if (phase == kBossFight) {
    Round();
  } else {
    Defeat();
  }
}

void GatrunBoss::Enter(int attack) {
  attackState = attack;
  phaseCounter = 0;
}

void GatrunBoss::Round() {
  const float travelled = static_cast<float>(phaseCounter) * kTravel / 60.0f;
  switch (attackState) {
    case kSinking:
      StandInPipe(-kUpDepth - travelled);
      // She changes pipes only at the bottom of a sink, with the rest of the round following from
      // NewRound.
      if (phaseCounter > kSinkFrames) NewRound();
      break;
    case kHidden:
      StandInPipe(-kHiddenDepth);
      if (phaseCounter > kHiddenFrames) Enter(kRising);
      break;
    case kRising:
      StandInPipe(-kHiddenDepth + travelled);
      if (phaseCounter > kRiseFrames) Enter(kUp);
      break;
    default:
      StandInPipe(-kUpDepth);
      if (phaseCounter > kUpFrames) Enter(kSinking);
      break;
  }
  animationCounter += 1;
}

// A fresh order of all nine pipes: hers is the last, and the first ones, as
// many as the hits she has taken, get a shooter each, in the pipe's mouth
// and hanging from the ceiling over it in turn. Her own pipe never gets one.
void GatrunBoss::NewRound() {
  int order[kPipes];
  for (int i = 0; i < kPipes; ++i) order[i] = i;
  // Her pipe is the last of the shuffle. During the fight hitsLeft is at least 1, so k stays below
  // 8 and no shooter ever lands in her pipe.
  ShuffleTable(order, kPipes, *random);
  currentPipe = order[kPipes - 1];
  for (int k = 0; k < kHits - hitsLeft; ++k) {
    const int pipe = order[k];
    const bool hanging = k % 2 == 1;
    // Even k sit one row under the pipe's top, odd k hang at kCeilingPipeRow. The column 2 * pipe
    // + 1 is one less than the pipe's centre x. For example pipe 2, with its top at 9, gets row 8
    // and column 5.
    const int row = hanging ? kCeilingPipeRow : static_cast<int>(kPipeTops[pipe] - 1.0f);
    SpawnKedama(new ShooterKedama(hanging ? 1 : 0, 1), 2 * pipe + 1, row);
  }
  Enter(kHidden);
  // Clearing hitTaken lets the new round accept one stomp.
  hitTaken = 0;
}

void GatrunBoss::Defeat() {
  if (defeatStep == 0) {
    // The fall speeds up by 1/64 each frame, so after n frames she has dropped n(n+1)/128 tiles.
    // It goes on until her bottom goes below 0.
    fallSpeed -= kFallStep;
    PlaceBox(left, bottom + fallSpeed);
    if (bottom >= 0.0f) return;
    defeatStep = 1;
    gGraphicsDevice->StartShake(0, 2, 15);
    // On that frame she drops one more tile, the screen shakes, the splash plays and the counter
    // restarts for step 1.
    PlaceBox(left, bottom - 1.0f);
    phaseCounter = 0;
    gSoundManager->Play("Sound\\dobon.wav", 0, 0, false);
    return;
  }
  PlaceBox(left, bottom - kFallStep);
  // The test is equality, so the hand-over is made on the one frame when the counter equals 60.
  if (phaseCounter == kHandOverFrame) HandOverToCourseClear();
}

// Only a diving stomp in the fight counts, once a round; nothing else she
// meets does anything.
bool GatrunBoss::TouchPlayer(Player& player) {
  // A hit needs the fight phase, no stomp yet this round, and a player in hip drop meeting her top
  // side.
  if (phase != kBossFight || hitTaken != 0 || player.state != kStateHipDrop) return false;
  if (PlayerContactSide(player, left, top, right, bottom, 0.0f, 0.0f) != kSideTop) return false;
  gSoundManager->Play("Sound\\step.wav", 0, 0, false);
  StompBounce(player, top);
  hitTaken = 1;
  hitsLeft -= 1;
  // Every path answers false, including a counted stomp.
  if (hitsLeft != 0) return false;
  EndFight(phase, phaseCounter, true);
  gSoundManager->Play("Sound\\Fall.wav", 0, 0, false);
  DefeatEveryOtherActor(*this);
  return false;
}

void GatrunBoss::Reset() {
  state = kActorActive;
  // She restarts on pipe 8 and sinking, so the next NewRound shuffles afresh.
  currentPipe = kPipes - 1;
  StandInPipe(-kUpDepth);
  Enter(kSinking);
  hitTaken = 0;
  if (hitsLeft == 0) hitsLeft = 1;
}

bool GatrunBoss::StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t,
                             std::uint8_t) {
  return Meets(boxLeft, boxBottom, boxWidth, boxHeight);
}

void GatrunBoss::Draw() {
  const float viewX = camera ? camera->viewX : 0.0f;
  const float viewY = camera ? camera->viewY : 0.0f;
  // There are 32 pixels to a tile. x0 is her centre less one tile, which centres the 64-pixel-wide
  // picture. The picture stands 128 pixels up from her bottom.
  const float x0 = (CentreX() - viewX) * 32.0f - 32.0f;
  const float y0 = (bottom - viewY) * 32.0f;
  // The frame changes every 32 counts normally, and every 4 counts in a round where she was
  // stomped. For example counter 100 gives 100 >> 5 = 3, so frame 3. The counter only rises in
  // Round, so the picture stops changing during her defeat.
  const int frame = (animationCounter >> (hitTaken != 0 ? 2 : 5)) % 4;
  Sprite body(x0, y0 + 128.0f, x0 + 64.0f, y0);
  pictures.frames[frame].Draw(body, 0, 0);
  // The pipes stand in front of her, fixed on the screen.
  Sprite front(32.0f, 320.0f, 544.0f, 64.0f);
  pipes.Draw(front, 0, 0);
  Sprite last(544.0f, 320.0f, 608.0f, 64.0f);
  lastPipe.Draw(last, 0, 0);
}
