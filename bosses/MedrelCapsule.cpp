/*
 * Keeps a capsule's box together with its box from the previous update; the swept collision and a
 * rider's hand-off speed both use that older box. Each Update saves the previous box, then either
 * counts down a hold or sinks, also sliding if a dive set a slide. A capsule that reaches the
 * floor opens there; otherwise the ride count runs and opens it at kOpenCount. On contact,
 * TouchPlayer chooses between riding, a dive's effect, pushing the player out of the sides and
 * bouncing it from below. Opening appends one kedama per half and finishes the capsule.
 */
#include "bosses/MedrelCapsule.h"

#include <algorithm>

#include "actors/BossContact.h"
#include "actors/Lift.h"
#include "bosses/CapsuleKedama.h"
#include "engine/SinTable.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "stage/AreaMap.h"
#include "stage/Player.h"

namespace {

const char* const kHalfPictures[3] = {"Img\\boss\\medrel\\Kapsel_red.png", "Img\\boss\\medrel\\Kapsel_blue.png",
                                      "Img\\boss\\medrel\\Kapsel_yellow.png"};
const char* const kFacePictures[3] = {"Img\\Object\\k-red\\kedamaF.png", "Img\\Object\\k-blue\\kedamaF.png",
                                      "Img\\Object\\k-yellow\\kedamaF.png"};
constexpr float kHopSpeed = 0.25f;
constexpr float kFacePixels = 64.0f;

}  // namespace

MedrelCapsule::MedrelCapsule(int leftColour, int rightColour) : leftColour(leftColour), rightColour(rightColour) {
  state = kActorActive;
  const int colours[2] = {leftColour, rightColour};
  for (int half = 0; half < 2; ++half) {
    halves[half].SetTexture(gTextureManager->Get(kHalfPictures[colours[half]]), 0, 0);
    faces[half].SetTexture(gTextureManager->Get(kFacePictures[colours[half]]), 0, 0);
  }
}

// With column 9 it spans 8 to 10. The previous box starts equal to it, so the first swept test
// sees no motion.
void MedrelCapsule::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  left = static_cast<float>(column) - kWidth * 0.5f;
  right = left + kWidth;
  bottom = static_cast<float>(row);
  top = bottom + kHeight;
  prevLeft = left;
  prevTop = top;
  prevRight = right;
  prevBottom = bottom;
}

bool MedrelCapsule::Carries(const Player& player) const { return RidesOn(player, *this); }

void MedrelCapsule::Update() {
  prevLeft = left;
  prevTop = top;
  prevRight = right;
  prevBottom = bottom;
  const bool holding = holdTimer > 0;
  if (holding) {
    holdTimer -= 1;
  } else {
    Sink();
    // An opened capsule stops here, so a finished one never counts a ride.
    if (state == kActorFinished) return;
  }
  CountRide(holding);
}

void MedrelCapsule::Sink() {
  bottom -= kSinkSpeed;
  if (bottom <= kFloor) {
    bottom = kFloor;
    top = bottom + kHeight;
    // A rider at the floor is dropped into the air before the capsule opens without a hop.
    if (Carries(*player)) {
      player->ride.Release();
      player->mode = kModeAirborne;
      player->state = kStateInAir;
    }
    Open(false);
    return;
  }
  top = bottom + kHeight;
  if (slideSteps > 0) {
    // Dividing the remaining gap by the remaining steps gives equal moves: from 5 to a target of 6
    // over 8 steps it moves 0.125 each time and ends exactly on 6. It slides only while sinking,
    // not during a hold.
    left += (slideTarget - left) / static_cast<float>(slideSteps);
    slideSteps -= 1;
    right = left + kWidth;
  }
}

void MedrelCapsule::CountRide(bool holding) {
  // Without a rider, a count up to kKeepCount drops back to 0. Once past it, the count goes on
  // alone to kOpenCount, and any rider is put off first.
  if (!Carries(*player) && rideCounter <= kKeepCount) {
    rideCounter = 0;
    return;
  }
  // A hold keeps the count at nothing, to the update it ends in.
  rideCounter = holding ? 0 : rideCounter + 1;
  if (rideCounter < kOpenCount) return;
  if (Carries(*player)) PutOff(*player);
  Open(true);
}

void MedrelCapsule::PutOff(Player& rider) const {
  rider.ride.Release();
  rider.vx = left - prevLeft + rider.rideVx;
  rider.vy = bottom - prevBottom + rider.rideVy;
  rider.state = kStateInAir;
  rider.mode = kModeAirborne;
}

void MedrelCapsule::Open(bool hop) {
  const int colours[2] = {leftColour, rightColour};
  for (int half = 0; half < 2; ++half) {
    auto* kedama = new CapsuleKedama(colours[half]);
    areaMap->actors.push_back(Handle<Actor>(kedama));
    kedama->self.Assign(areaMap->actors.back());
    kedama->areaMap = areaMap;
    kedama->player = player;
    // Both kedamas start at the capsule's centre and bottom, the first flagged as the left one.
    // They hop up at kHopSpeed only when opened by the count.
    kedama->Init(CentreX(), bottom, half == 0);
    kedama->vy = hop ? kHopSpeed : 0.0f;
  }
  state = kActorFinished;
}

bool MedrelCapsule::TouchPlayer(Player& player) {
  if (state == kActorFinished) return false;
  if (Carries(player)) {
    // A rider whose offset puts it wholly past either end of the two tiles leaves the capsule.
    if (player.rideOffsetX > kWidth || player.rideOffsetX + player.width < 0.0f) PutOff(player);
    return false;
  }
  const int side =
      SweptBoxSide(player.left, player.top, player.right, player.bottom, player.left - player.prevLeft,
                   player.bottom - player.prevBottom, left, top, right, bottom, left - prevLeft, bottom - prevBottom);
  switch (side) {
    case kSideTop:
      // A hip drop acts only on a capsule that is neither held nor sliding. A yellow dive throws
      // the player up instead of letting it ride; any other landing rides.
      if (player.state == kStateHipDrop && holdTimer == 0 && slideSteps == 0 && !Dive(player)) break;
      StartRiding(player);
      break;
    case kSideLeft:
      player.right = left;
      player.left = left - player.width;
      player.vx = 0.0f;
      break;
    case kSideRight:
      player.left = right;
      player.right = right + player.width;
      player.vx = 0.0f;
      break;
    case kSideBottom:
      player.top = bottom;
      player.bottom = bottom - player.height;
      player.vy = -player.vy;
      break;
    default: break;
  }
  return false;
}

bool MedrelCapsule::Dive(Player& player) {
  const bool leftHalf = player.CentreX() < CentreX();
  switch (leftHalf ? leftColour : rightColour) {
    case kCapsuleRed:
      holdTimer = kHoldFrames;
      gSoundManager->Play("Sound\\cancel.wav", 0, 0, false);
      break;
    case kCapsuleBlue: {
      // Pushed away from the half dived on, but never into the bottle's wall.
      const float target = leftHalf ? left - 1.0f : left + 1.0f;
      // With left at 1.5, a dive on the left half aims at 0.5 and slides. With left at 17, a dive
      // on the right half would aim at 18 and is refused, with no sound.
      if (leftHalf ? target > 0.0f : target < 18.0f) {
        slideTarget = target;
        slideSteps = kSlideSteps;
        gSoundManager->Play("Sound\\propeller.wav", 0, 0, false);
      }
      break;
    }
    default:
      gSoundManager->Play("Sound\\step.wav", 0, 0, false);
      StompBounce(player, top);
      player.vy = kHighBounce;
      return false;
  }
  return true;
}

void MedrelCapsule::StartRiding(Player& player) {
  player.ride.Assign(self);
  player.mode = kModeRiding;
  // rideVx keeps only the player's speed beyond the capsule's own last move, so PutOff can add
  // that move back.
  player.rideVx = player.vx - (left - prevLeft);
  player.rideVy = 0.0f;
  player.rideOffsetX = player.left - left;
}

void MedrelCapsule::CarryRider(float& x, float& y, float& offset, bool place) {
  CarryOnTop(left, top, x, y, offset, place);
}

void MedrelCapsule::Draw() {
  if (state == kActorFinished) return;
  const float viewX = camera ? camera->viewX : 0.0f;
  const float viewY = camera ? camera->viewY : 0.0f;
  // A hold shakes it sideways.
  const float shake = gSinTable->Cos(holdTimer * 1024 - 1024);
  const float x0 = (left - viewX) * 32.0f + shake;
  const float y0 = (bottom - viewY) * 32.0f;
  // Opening grows with the ride count, reaching 127 at 90 and full at 180. The halves fade out as
  // the faces fade in, and faces are drawn only once opening is above 0.
  const int opening = std::min(rideCounter * 255 / 180, 255);
  for (int half = 0; half < 2; ++half) {
    const float u = 0.5f * static_cast<float>(half);
    Sprite piece(x0 + 32.0f * static_cast<float>(half), y0 + 32.0f, x0 + 32.0f * static_cast<float>(half + 1), y0);
    piece.texRect = TexRect{u, 0.0f, u + 0.5f, 1.0f};
    piece.SetAlpha(static_cast<std::uint8_t>(255 - opening));
    halves[half].Draw(piece, 0, 0);
  }
  if (opening == 0) return;
  const float centre = x0 + 32.0f;
  // Each 64-pixel face is centred on its 32-pixel half.
  const float faceLeft[2] = {x0 - 16.0f, centre - 16.0f};
  for (int half = 0; half < 2; ++half) {
    Sprite face(faceLeft[half], y0 + kFacePixels, faceLeft[half] + kFacePixels, y0);
    face.SetAlpha(static_cast<std::uint8_t>(opening));
    faces[half].Draw(face, 0, 0);
  }
}
