/*
 * Pyrell's body, pictures and fight. Update first plays his talk scene and then runs the fight. In
 * each fight update he is set on the slab from his distance along it and the arena's current tilt.
 * A counter drives stand, charge and attack in turn, and a phoenix bullet is sent during the
 * attack. A knock-down resets the counter and lets him slide. Once his distance passes half the
 * slab's length the fall runs, and after it Update hands over to the course clear on every update.
 */
#include "bosses/PyrellBoss.h"

#include "actors/BossContact.h"
#include "actors/StraightBullet.h"
#include "bosses/BossDefeat.h"
#include "bosses/PyrellArena.h"
#include "bosses/PyrellScene.h"
#include "engine/GraphicsDevice.h"
#include "engine/MusicManager.h"
#include "engine/SinTable.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"
#include "stage/SceneStarter.h"

namespace {

const char* const kChargePictures[4] = {"Img\\boss\\pyrell\\tqn_kr_ch_01.png", "Img\\boss\\pyrell\\tqn_kr_ch_02.png",
                                        "Img\\boss\\pyrell\\tqn_kr_ch_03.png", "Img\\boss\\pyrell\\tqn_kr_ch_04.png"};
const char* const kAttackPictures[4] = {"Img\\boss\\pyrell\\tqn_kr_at_01.png", "Img\\boss\\pyrell\\tqn_kr_at_02.png",
                                        "Img\\boss\\pyrell\\tqn_kr_at_03.png", "Img\\boss\\pyrell\\tqn_kr_at_04.png"};
const char* const kDownPictures[12] = {"Img\\boss\\pyrell\\tqn_kr_dn_01.png", "Img\\boss\\pyrell\\tqn_kr_dn_02.png",
                                       "Img\\boss\\pyrell\\tqn_kr_dn_03.png", "Img\\boss\\pyrell\\tqn_kr_dn_04.png",
                                       "Img\\boss\\pyrell\\tqn_kr_dn_05.png", "Img\\boss\\pyrell\\tqn_kr_dn_06.png",
                                       "Img\\boss\\pyrell\\tqn_kr_dn_07.png", "Img\\boss\\pyrell\\tqn_kr_dn_08.png",
                                       "Img\\boss\\pyrell\\tqn_kr_dn_09.png", "Img\\boss\\pyrell\\tqn_kr_dn_10.png",
                                       "Img\\boss\\pyrell\\tqn_kr_dn_11.png", "Img\\boss\\pyrell\\tqn_kr_dn_12.png"};

constexpr float kPhoenixSpeed = 0.25f;

void Bind(Drawable& picture, const char* path) { picture.SetTexture(gTextureManager->Get(path), 0, 0); }

}  // namespace

// chargeFrame starts on the first of charge.frames. Fight advances it and Draw shows its current
// picture.
PyrellBoss::PyrellBoss() : chargeFrame(charge.frames) {
  state = kActorActive;
  Bind(stand, "Img\\boss\\pyrell\\tqn_karon.png");
  for (int i = 0; i < 4; ++i) {
    Bind(charge.frames[i], kChargePictures[i]);
    Bind(attack[i], kAttackPictures[i]);
  }
  for (int i = 0; i < 12; ++i) Bind(down[i], kDownPictures[i]);
  Bind(phoenix, "Img\\boss\\pyrell\\tqn_kr_phoenix1.png");
}

void PyrellBoss::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  distance = kStartDistance;
  StandOnSlab();
}

void PyrellBoss::StandOnSlab() {
  const int tilt = arena != nullptr ? arena->angle : 0;
  // Without an arena he stands as on a level slab. Example at tilt 0 and distance 5: centre x 15,
  // left 14.5625, right 15.4375, bottom 5, top 6.75.
  const float centreX = gSinTable->Cos(tilt) * distance + PyrellArena::kPivotX;
  left = centreX - kWidth * 0.5f;
  right = centreX + kWidth * 0.5f;
  bottom = gSinTable->Sin(tilt) * distance + PyrellArena::kPivotY;
  top = bottom + kHeight;
}

// Leaves phase, splashed and animCounter as they are.
void PyrellBoss::Reset() {
  counter = 0;
  state = kActorActive;
  fightState = kStand;
  distance = 0.0f;
  StandOnSlab();
}

void PyrellBoss::Update() {
  switch (phase) {
    case kStartTalk:
      // Retried on each update until the talk scene starts.
      if (StartSceneIfFree([](const Handle<Controller>& input) { return new PyrellScene(input); })) phase = kAfterTalk;
      break;
    case kAfterTalk: phase = kFight; break;
    case kFight: Fight(); break;
    case kFall: Fall(); break;
    default: HandOverToCourseClear(); break;
  }
}

void PyrellBoss::FacePlayer() { facingRight = player->left > left ? 1 : 0; }

void PyrellBoss::Fight() {
  const float end = arena->length * 0.5f;
  // Past either end, 8 tiles each way at length 16, he starts falling. The rest of this update
  // still runs, so the fall begins with counter at 1.
  if (distance < -end || distance > end) {
    phase = kFall;
    gMusicManager->Stop();
    counter = 0;
  }
  StandOnSlab();
  counter += 1;
  switch (fightState) {
    case kStand:
      FacePlayer();
      // Stand, charge and attack each last 61 updates, because counter reaches 61 before the
      // switch resets it.
      if (counter > kStateFrames) {
        fightState = kCharge;
        counter = 0;
        gSoundManager->Play("Sound\\charge1.wav", 0, 0, false);
      }
      break;
    case kCharge:
      FacePlayer();
      if (counter > kStateFrames) {
        fightState = kAttack;
        counter = 0;
      }
      break;
    case kAttack:
      if (counter > kStateFrames) {
        fightState = kStand;
        counter = 0;
      }
      if (counter == kPhoenixFrame) SendPhoenix();
      break;
    default:
      // Down: he slides toward the slab's lower end for the first frames.
      if (counter < kSlideFrames) distance -= static_cast<float>(arena->angle) / 1024.0f;
      // Down lasts 120 updates and then goes straight to charge, without standing first.
      if (counter >= kDownFrames) {
        fightState = kCharge;
        counter = 0;
        gSoundManager->Play("Sound\\charge1.wav", 0, 0, false);
      }
      break;
  }
  animCounter += 1;
  // Bit 2 of animCounter is clear on four updates out of every eight, so the charge picture
  // advances in bursts of four.
  if ((animCounter & 4) == 0) chargeFrame.Next();
}

void PyrellBoss::SendPhoenix() {
  StraightBullet* bird = new StraightBullet(player, camera.Get());
  bird->SetImage("tqn_kr_phoenix1.png", 64.0f, 64.0f, 0);
  bird->SetBox((left + right) * 0.5f, (bottom + top + 1.0f) * 0.5f, 2.0f, 1.0f);
  bird->AimAtPlayer(kPhoenixSpeed, 0);
  areaMap->bullets.push_back(Handle<Bullet>(bird));
  gSoundManager->Play("Sound\\shubahh.wav", 0, 0, false);
}

void PyrellBoss::Fall() {
  counter += 1;
  // He falls faster each update, counter / 120 tiles, which is half a tile per update by counter
  // 60.
  bottom -= static_cast<float>(counter) / 120.0f;
  top = bottom + kHeight;
  if (bottom < 0.0f && splashed == 0) {
    splashed = 1;
    gSoundManager->Play("Sound\\dobon.wav", 0, 0, false);
    gGraphicsDevice->StartShake(0, 10, 30);
  }
  // He is beaten once counter passes 60, whether or not he has reached the lava.
  if (counter > kSplashOver) phase = kBeaten;
}

void PyrellBoss::KnockDown() {
  gSoundManager->Play("Sound\\blockbreak.wav", 0, 0, false);
  // Resetting counter restarts the down's slide and its picture sequence. phase is not changed.
  counter = 0;
  fightState = kDown;
}

bool PyrellBoss::StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t,
                             std::uint8_t lob) {
  // The overlap is strict: a box that only touches his edge misses and is not used up.
  if (!(boxLeft < right && boxLeft + boxWidth > left && boxBottom < top && boxBottom + boxHeight > bottom))
    return false;
  // Outside the fight a lob only ends there: knocked down in his fall, he
  // would start it again.
  if (lob != 0 && fightState != kDown && phase == kFight) KnockDown();
  return true;
}

bool PyrellBoss::TouchPlayer(Player& hero) {
  // While he is down he can neither hurt the player nor be stomped; the player passes through him.
  if (fightState == kDown) return false;
  const int side = PlayerContactSide(hero, left, top, right, bottom, 0.0f, 0.0f);
  // A plain stomp while he charges fails this test and reaches the hurt below. Only a hip drop
  // knocks him down then.
  if (side == kSideTop && (hero.state == kStateHipDrop || fightState != kCharge)) {
    KnockDown();
    StompBounce(hero, top);
  } else if (side != kSideNone) {
    HurtPlayer(hero);
  }
  return false;
}

void PyrellBoss::Draw() {
  const float viewX = camera ? camera->viewX : 0.0f;
  const float viewY = camera ? camera->viewY : 0.0f;
  const float centreX = ((left + right) * 0.5f - viewX) * 32.0f;
  const float y0 = (bottom - viewY) * 32.0f;
  // Facing right swaps the square's left and right x, which mirrors the picture.
  Sprite body = facingRight != 0 ? Sprite(centreX + 32.0f, y0 + 64.0f, centreX - 32.0f, y0)
                                 : Sprite(centreX - 32.0f, y0 + 64.0f, centreX + 32.0f, y0);
  Sprite bird;
  body.Translated(bird, -16.0f, 16.0f, false);
  switch (fightState) {
    case kStand: stand.Draw(body, 0, 0); break;
    case kCharge:
      // The phoenix fades in over the charge: alpha is 127 at counter 30 and 255 at counter 60.
      bird.SetAlpha(static_cast<std::uint8_t>(counter * 255 / 60));
      phoenix.Draw(bird, 0, 0);
      chargeFrame.Current().Draw(body, 0, 0);
      break;
    case kAttack:
      if (counter > 15) {
        attack[3].Draw(body, 0, 0);
        break;
      }
      phoenix.Draw(bird, 0, 0);
      attack[counter / 4].Draw(body, 0, 0);
      break;
    default: {
      unsigned int frame = 12;
      // Counter 0 to 35 plays pictures 1 to 12 forward (counter 9 gives 4). Counter 36 to 84 holds
      // picture 12. Counter 85 to 120 plays them back: 85 gives 12 and 120 gives 1.
      if (counter <= 35) frame = counter / 3 + 1;
      if (counter > 84) frame = (kDownFrames - counter) / 3 + 1;
      down[frame - 1].Draw(body, 0, 0);
      break;
    }
  }
}
