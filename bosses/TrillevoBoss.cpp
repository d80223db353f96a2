/*
 * Runs the Trillevo fight as a phase machine: a talk, one set-up frame, the fight, then the
 * defeat. In the fight, moveState picks one of three actions each frame: standing, a jump or a
 * knock-down. A landing returns her to standing, a diving stomp in TouchPlayer knocks her down,
 * and the spring out of the knock-down ends in a jump. JumpStep, Sink and Land share her position
 * and speeds, and counter times the running state, so each change of state zeroes it.
 */
#include "bosses/TrillevoBoss.h"

#include <algorithm>
#include <string>

#include "actors/LaunchBullet.h"
#include "actors/StraightBullet.h"
#include "bosses/BossContact.h"
#include "bosses/BossDefeat.h"
#include "bosses/BossPhase.h"
#include "bosses/BossPicture.h"
#include "bosses/BossSetUp.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "stage/GameState.h"

namespace {

constexpr float kGravity = 1.0f / 128.0f;
constexpr float kFallLimit = -0.375f;
constexpr float kSinkSpeed = 0.375f;
constexpr float kWalkSpeed = 1.0f / 16.0f;
constexpr float kSpringSpeed = 0.375f;  // out of a knock-down
constexpr unsigned int kStandFrames = 60;
constexpr unsigned int kDownFrames = 60;
constexpr unsigned int kFallFrame = 90;
constexpr unsigned int kHandOverFrame = 150;
constexpr float kFlyOffSpeedX = 0.5f;
constexpr float kFlyOffSpeedY = 1.5f;
constexpr float kRoomMiddle = 10.0f;
constexpr float kNoteSpeed = 0.125f;
constexpr std::uint32_t kNoteTint = 0xFF808080u;

// The take-off speed of each jump of the cycle and the jump after it.
struct Jump {
  float speedY;
  int next;
};
// Traced from rest: jump 0 (3/16) follows the 60-frame stand, then jump 1 (15/64) and jump 2 (3/8)
// each start on the frame she lands, so a cycle is a pause and three ever higher hops.
constexpr Jump kJumps[3] = {{3.0f / 16.0f, 1}, {15.0f / 64.0f, 2}, {0.375f, 0}};

void Bind(Drawable& picture, const std::string& name) { BindBossPicture(picture, "Trillevo", name); }

}  // namespace

TrillevoBoss::TrillevoBoss() {
  state = kActorActive;
  Bind(stand, "trillen_stand");
  for (int i = 0; i < 3; ++i) Bind(walk.frames[i], "trillen_00" + std::to_string(i + 1));
  Bind(downPicture, "trillen_s");
  Bind(shadow, "shadow");
}

void TrillevoBoss::Update() {
  switch (phase) {
    case kBossStart:
      if (StartBossTalk("Data\\Event\\TrillevEvent.dat")) phase = kBossSetUp;
      break;
    case kBossSetUp: phase = kBossFight; break;
    case kBossFight: Fight(); break;
    default: Defeat(); break;
  }
}

void TrillevoBoss::Fight() {
  // The score bonus goes only to a win by shots, not by stomps.
  if (stompsLeft == 0 || shotsLeft <= 0) {
    EndFight(phase, counter, true);
    if (shotsLeft <= 0) gGameState->score += kShotBonus;
  }
  RaisePhaseCounter(counter);
  const unsigned int c = counter;
  switch (moveState) {
    case kStanding: Stand(c); break;
    case kJumping:
      // Every landing ends the hop: she stands with a fresh counter and throws one note aimed
      // straight at the player (offset 0).
      if (JumpStep()) {
        moveState = kStanding;
        counter = 0;
        ThrowNote("note8.png", 0);
      }
      break;
    default: KnockedDown(c); break;
  }
  animCounter += 1;
  if (animCounter % 4 == 0) walkCursor = (walkCursor + 1) % 3;
}

void TrillevoBoss::Stand(unsigned int c) {
  // Only the first jump of a cycle waits out kStandFrames; jumps 1 and 2 take off on the first
  // standing frame.
  if (jumpKind == 0 && c <= kStandFrames) return;
  const Jump& jump = kJumps[jumpKind];
  TakeOff(jump.speedY);
  jumpKind = jump.next;
}

void TrillevoBoss::KnockedDown(unsigned int c) {
  if (c < kDownFrames) {
    Sink(true);
    return;
  }
  if (c == kDownFrames) {
    speedY = kSpringSpeed;
    TurnTowardPlayer();
    // The notes spread evenly over 4096 offset units: with 4 stomps left that is 4 notes at
    // offsets 0, 1024, 2048 and 3072; with 1 left, 7 notes.
    const int notes = 8 - stompsLeft;
    for (int k = 0; k < notes; ++k) ThrowNote("note16.png", 4096 * k / notes);
    return;
  }
  // From frame 61 she rises at 3/8 a frame. On landing, TakeOff launches her again at that speed,
  // so a second spring hop comes before she stands.
  if (JumpStep()) TakeOff(kSpringSpeed);
}

void TrillevoBoss::TakeOff(float launchSpeed) {
  moveState = kJumping;
  counter = 0;
  TurnTowardPlayer();
  speedY = launchSpeed;
}

// Keeps the walk speed's size and picks only its sign; when both lefts are equal she heads right.
void TrillevoBoss::TurnTowardPlayer() { speedX = left > player->left ? -kWalkSpeed : kWalkSpeed; }

bool TrillevoBoss::JumpStep() {
  SetLeft(left + speedX);
  SetBottom(bottom + speedY);
  // Gravity acts after the move, and the fall is capped at 3/8 a frame, the same as the sink
  // speed.
  speedY = std::max(speedY - kGravity, kFallLimit);
  const std::uint32_t sides = gGameState->SweepBox(left, bottom, kWidth, kHeight, speedX, speedY);
  if ((sides & (kBlockedLeft | kBlockedRight)) != 0) speedX = -speedX;
  if ((sides & kBlockedBelow) == 0 && bottom > 0.0f) return false;
  Land();
  return true;
}

void TrillevoBoss::Sink(bool mapBottom) {
  SetBottom(bottom - kSinkSpeed);
  speedX = 0.0f;
  speedY = -kSinkSpeed;
  const std::uint32_t sides = gGameState->SweepBox(left, bottom, kWidth, kHeight, 0.0f, -kSinkSpeed);
  if ((sides & kBlockedBelow) != 0 || (mapBottom && bottom <= 0.0f)) Land();
}

void TrillevoBoss::Land() {
  speedY = 0.0f;
  // Raises her bottom to the next whole row: a bottom of 2.7 becomes 3.0.
  SetBottom(static_cast<float>(static_cast<int>(bottom)) + 1.0f);
}

void TrillevoBoss::ThrowNote(const char* picture, int offset) {
  const float cx = CentreX();
  const float cy = CentreY();
  LaunchBullet<StraightBullet>([&](StraightBullet& note) {
    note.SetImage(picture, 32.0f, 32.0f, 0);
    note.SetBox(cx, cy, 0.5f, 0.5f);
    note.AimAtPlayer(kNoteSpeed, offset);
    // The OR forces full alpha and sets the top bit of each colour channel, so no channel of a
    // note falls below 128.
    note.colour = noteColours.Next() | kNoteTint;
    note.spin = 1;
    note.frameCounter = 0;
  });
}

void TrillevoBoss::Defeat() {
  RaisePhaseCounter(counter);
  const unsigned int c = counter;
  if (c >= kHandOverFrame) {
    HandOverToCourseClear();
    return;
  }
  if (c < kFallFrame) {
    Sink(false);
    return;
  }
  if (c == kFallFrame) {
    gSoundManager->Play("Sound\\Fall.wav", 0, 0, false);
    // With no gravity she flies toward the room's middle at 1.5 up and 0.5 across a frame; the 60
    // frames before the hand-over carry her 90 units up.
    speedX = left < kRoomMiddle ? kFlyOffSpeedX : -kFlyOffSpeedX;
    speedY = kFlyOffSpeedY;
  }
  SetBottom(bottom + speedY);
  SetLeft(left + speedX);
}

bool TrillevoBoss::TouchPlayer(Player& player) {
  if (phase == kBossDefeat) return false;
  const int side = PlayerContactSide(player, left, top, right, bottom, speedX, speedY);
  if (side == kSideNone) return false;
  if (side != kSideTop) {
    HurtPlayer(player);
    return false;
  }
  const bool diving = player.state == kStateHipDrop;
  StompBounce(player, top);
  if (moveState == kKnockedDown) {
    // Stomping her while she is down only pushes the player sideways by their offset from her left
    // edge; it costs no stomp.
    player.vx = player.left - left;
  } else if (diving) {
    gSoundManager->Play("Sound\\step.wav", 0, 0, false);
    counter = 0;
    stompsLeft -= 1;
    moveState = kKnockedDown;
  }
  return false;
}

void TrillevoBoss::Reset() {
  counter = 0;
  // She starts on the first jump's rising arc with jumpKind 1, so her next landing goes straight
  // into jump 1 of the cycle.
  moveState = kJumping;
  speedX = -kWalkSpeed;
  speedY = 3.0f / 16.0f;
  jumpKind = 1;
  ReturnHome();
}

bool TrillevoBoss::StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t,
                               std::uint8_t strong) {
  if (strong != 0) return false;
  if (!(boxLeft < right && boxLeft + boxWidth > left && boxBottom < top && boxBottom + boxHeight > bottom))
    return false;
  gSoundManager->Play("Sound\\kedamaOuch.wav", 0, 0, false);
  shotsLeft -= 1;
  return true;
}

void TrillevoBoss::Draw() {
  const float viewX = camera ? camera->viewX : 0.0f;
  const float viewY = camera ? camera->viewY : 0.0f;
  const float x0 = (CentreX() - viewX) * 32.0f - 32.0f;
  const float y0 = (bottom - viewY) * 32.0f;
  Sprite body = speedX > 0.0f ? Sprite(x0 + 64.0f, y0 + 64.0f, x0, y0) : Sprite(x0, y0 + 64.0f, x0 + 64.0f, y0);
  Drawable* picture = &stand;
  if (moveState == kJumping) picture = &walk.frames[walkCursor];
  if (moveState == kKnockedDown) picture = &downPicture;
  picture->Draw(body, 0, 0);
  if (stompsLeft > 0) DrawDarkness();
}

void TrillevoBoss::DrawDarkness() {
  // With 5 stomps left the lit window is 1408 by 704 pixels, larger than the 640 by 480 screen;
  // with 1 left it is 384 by 192.
  const float a = DarknessScale();
  const float px = player->CentreX() * 32.0f;
  const float py = player->CentreY() * 32.0f;
  const float litLeft = px - 128.0f * a;
  const float litRight = px + 128.0f * a;
  const float litBottom = py - 64.0f * a;
  const float litTop = py + 64.0f * a;
  Sprite lit(litLeft, litTop, litRight, litBottom);
  shadow.Draw(lit, 0, 0);
  // The rest of the screen: the bands above and below the lit window, and
  // left and right of it between them.
  const auto dark = [this](float x0, float y0, float x1, float y1) {
    // Skips bands clipped to nothing, such as the top band while the lit window reaches past the
    // screen's top.
    if (x1 <= x0 || y1 <= y0) return;
    Sprite quad(x0, y1, x1, y0);
    quad.SetColor(0xFF000000u);
    black.Draw(quad, 0, 0);
  };
  const float bandBottom = std::max(litBottom, 0.0f);
  const float bandTop = std::min(litTop, 480.0f);
  dark(0.0f, std::max(litTop, 0.0f), 640.0f, 480.0f);
  dark(0.0f, 0.0f, 640.0f, std::min(litBottom, 480.0f));
  dark(0.0f, bandBottom, std::min(litLeft, 640.0f), bandTop);
  dark(std::max(litRight, 0.0f), bandBottom, 640.0f, bandTop);
}
