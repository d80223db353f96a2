#include "bosses/PyrellArena.h"

#include <cmath>

#include "bosses/PyrellBoss.h"
#include "engine/SinTable.h"
#include "engine/TextureManager.h"
#include "engine/Transform2D.h"
#include "stage/GameState.h"

namespace {

// The rock picture: 512 x 256 pixels hanging from the pivot's height, its
// upper edge lit and its lower edge glowing red; turned about the pivot.
constexpr float kRockLeft = 64.0f;
constexpr float kRockRight = 576.0f;
constexpr float kRockTop = 160.0f;
constexpr float kRockBottom = -96.0f;
constexpr float kPivotPixelX = 320.0f;
constexpr float kPivotPixelY = 160.0f;
// A rider one tile wide is placed by its left edge, half a tile left of the
// point on the slab's line.
constexpr float kRiderPivotX = 9.5f;
// The lava band along the bottom of the screen: its lower row at y 0, its
// upper row waving 8 pixels about y 32.
constexpr float kLavaStep = 4.0f;
constexpr float kLavaTop = 32.0f;
constexpr float kLavaWave = 8.0f;

float Tan(int angle) { return gSinTable->Sin(angle) / gSinTable->Cos(angle); }

}  // namespace

PyrellArena::PyrellArena() : lavaGrid(kLavaColumns, 2) {
  state = kActorActive;
  rock.SetTexture(gTextureManager->Get("Img\\Object\\pyrelliwa.png"), 0, 0);
  lava.SetTexture(gTextureManager->Get("Img\\Back\\Volcano\\Lava.png"), 1, 1);
  for (int c = 0; c < kLavaColumns; ++c) {
    GridPoint& low = lavaGrid.Point(0, c);
    low.x = kLavaStep * static_cast<float>(c);
    low.y = 0.0f;
    low.v = 0.0f;
    GridPoint& high = lavaGrid.Point(1, c);
    high.x = low.x;
    high.y = kLavaTop + kLavaWave * gSinTable->Sin(128 * c);
    high.v = 0.25f;
  }
}

void PyrellArena::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  length = 16.0f;
  rockQuad.SetRect(kRockLeft, kRockTop, kRockRight, kRockBottom);
  rockQuad.SetColors(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFF0000u, 0xFFFF0000u);
  angle = previousAngle = 0;
  PyrellBoss* made = new PyrellBoss;
  boss = Handle<PyrellBoss>(made);
  made->arena = this;
  made->areaMap = areaMap;
  made->player = player;
  made->self.Assign(boss);
  made->SetPosition(256, 512);
  areaMap->actors.push_back(Handle<Actor>(boss));
}

void PyrellArena::Update() {
  counter += 1;
  previousAngle = angle;
  angle = static_cast<int>(256.0f * gSinTable->Sin(rockPhase + 8 * rockSpeed * counter));
}

float PyrellArena::HeightAt(float x) const { return Tan(angle) * (x - kPivotX) + kPivotY; }

bool PyrellArena::TouchPlayer(Player& rider) {
  if (rider.ride.Equals(self)) {
    const float end = length * 0.5f;
    const float e = rider.rideOffsetX - 0.5f;
    if (e <= end && e + rider.width >= -end) {
      // Toward the lower end, a quarter as fast as a knocked-down Pyrell.
      rider.rideOffsetX -= static_cast<float>(angle) / 4096.0f;
    } else {
      rider.ride.Release();
      rider.mode = kModeAirborne;
      rider.state = kStateInAir;
    }
    return false;
  }
  const float h = HeightAt(angle < 1 ? rider.left : rider.right);
  const float dx = rider.CentreX() - kPivotX;
  const float dy = rider.bottom - kPivotY;
  if (rider.bottom <= h && rider.top > h && std::sqrt(dx * dx + dy * dy) < (length + rider.width) * 0.5f) {
    rider.ride.Assign(self);
    rider.bottom = h;
    rider.mode = kModeRiding;
    CarryRider(rider.left, rider.bottom, rider.rideOffsetX, false);
    rider.right = rider.left + rider.width;
    rider.top = rider.bottom + rider.height;
    rider.rideVx = rider.vx;
    rider.rideVy = 0.0f;
  }
  return false;
}

void PyrellArena::CarryRider(float& x, float& y, float& distance, bool place) {
  if (place) {
    x = gSinTable->Cos(angle) * distance + kRiderPivotX;
    y = gSinTable->Sin(angle) * distance + kPivotY;
    return;
  }
  const float dx = x - kRiderPivotX;
  const float dy = y - kPivotY;
  const float along = std::sqrt(dx * dx + dy * dy);
  distance = dx > 0.0f ? along : -along;
}

void PyrellArena::Reset() { counter = angle = previousAngle = 0; }

void PyrellArena::Draw() {
  const float viewX = camera ? camera->viewX : 0.0f;
  const float viewY = camera ? camera->viewY : 0.0f;
  Transform2D turn;
  turn.SetRotation(angle, kPivotPixelX, kPivotPixelY);
  Transform2D move;
  move.SetTranslation(-viewX * 32.0f, -viewY * 32.0f);
  Transform2D place;
  move.Combine(place, turn);
  Sprite drawn;
  place.Apply(drawn, rockQuad);
  rock.Draw(drawn, 0, 0);

  // The lava stays on the screen; its upper edge waves and its texture
  // scrolls.
  const float scroll = static_cast<float>(counter) / 1024.0f;
  for (int c = 0; c < kLavaColumns; ++c) {
    lavaGrid.Point(0, c).v = -scroll;
    GridPoint& high = lavaGrid.Point(1, c);
    high.y = kLavaTop + kLavaWave * gSinTable->Sin(128 * c + 16 * counter);
    high.v = 0.25f - scroll;
  }
  lava.RenderGrid(lavaGrid, 0, 0);
}
