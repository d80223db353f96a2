/*
 * Each update moves the pulse on by an eighth of a turn, writes the head's position into the ring
 * slot at cursor, and shrinks every other slot. Draw reads the ring from cursor, the oldest point.
 */
#include "bosses/HalfGhost.h"

#include <algorithm>

#include "bosses/BossQuad.h"
#include "engine/SinTable.h"
#include "engine/TextureManager.h"

HalfGhost::HalfGhost(float x, float y, const Camera* camera) : x(x), y(y), camera(camera) {
  for (TrailPoint& point : trail) point = {0.0f, x, y};
  picture.SetTexture(gTextureManager->Get("Img\\Object\\Halvira.png"), 0, 0);
}

void HalfGhost::Update() {
  pulse = (pulse + 512) % 4096;
  // The cosine lies between -1 and 1, so the head measures from 24 to 32 pixels.
  headSize = 4.0f * (gSinTable->Cos(pulse) + 7.0f);
  for (int i = 0; i < kTrail; ++i) {
    // A point that has shrunk away stays away: from nothing it would draw
    // a mirrored square.
    if (i != cursor) trail[i].size = std::max(trail[i].size - 1.0f, 0.0f);
  }
  trail[cursor] = {32.0f, x, y};
  cursor = (cursor + 1) % kTrail;
}

void HalfGhost::Draw() {
  for (int i = 0; i < kTrail; ++i) {
    const TrailPoint& point = trail[(cursor + i) % kTrail];
    Sprite square = CentredQuad(camera, point.x, point.y, point.size, false);
    picture.Draw(square, 0, 1);
  }
  Sprite head = CentredQuad(camera, x, y, headSize, false);
  picture.Draw(head, 0, 1);
}
