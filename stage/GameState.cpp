/*
 * Holds the running stage's play state and publishes itself through gGameState while it lives. It
 * gives bounds-checked access to the current map, makes seeded generators and keeps weak
 * references to them, and resets the per-attempt records for a restart. It also updates and draws
 * the blocks in a window around the camera's view position.
 */
#include "stage/GameState.h"

#include <algorithm>
#include <cmath>

GameState* gGameState = nullptr;

GameState::GameState() : hud(*this) { gGameState = this; }

GameState::~GameState() {
  // The maps' actors point at the player: they go first.
  areas.Release();
  if (camera) camera->dead = 1;
  if (gGameState == this) gGameState = nullptr;
}

AreaMap* GameState::CurrentArea() const {
  if (currentArea < 0 || static_cast<std::uint32_t>(currentArea) >= areas.Size()) return nullptr;
  return &areas[static_cast<std::uint32_t>(currentArea)];
}

Handle<MersenneTwister> GameState::MakeRandom(int a, int b) {
  // The low byte of a goes to bits 16 to 23 and that of b to bits 0 to 7. For example, a = 3 and b
  // = 5 give 0x30005 before the play state is added.
  const std::uint32_t cell = (static_cast<std::uint32_t>(a) & 255u) << 16 | (static_cast<std::uint32_t>(b) & 255u);
  const std::uint32_t seed = cell + static_cast<std::uint32_t>(starsCollected) * 90u +
                             (static_cast<std::uint32_t>(score) >> 4) + (static_cast<std::uint32_t>(timeLeft) << 24);
  Handle<MersenneTwister> made(new MersenneTwister(seed));
  // Expired weak handles are pruned before the new one is recorded, so the list holds only live
  // generators plus the new one.
  randoms.erase(std::remove_if(randoms.begin(), randoms.end(),
                               [](const WeakHandle<MersenneTwister>& weak) { return !weak.IsAlive(); }),
                randoms.end());
  randoms.emplace_back();
  randoms.back().Assign(made);
  return made;
}

void GameState::ResetForRestart() {
  bombTimer = BombTimer();
  goalX = goalY = 0.0f;
  screenPicture1.Release();
  screenPicture2.Release();
  bossClear = 0;
  warpColumn = warpRow = 0;
  warpUp = 0;
  mapPicture.Release();
  result = 0;
  pauseResult = 0;
  clearTallied = 0;
  scoreBeforeClear = 0;
}

void GameState::DrawMap(bool withBullets) {
  AreaMap& map = *CurrentArea();
  map.background.Draw();
  DrawTiles();
  map.actors.ForEach([](Actor& actor) { actor.Draw(); });
  map.items.ForEach([](ItemBase& item) { item.Draw(); });
  if (withBullets) map.bullets.ForEach([](Bullet& bullet) { bullet.Draw(); });
  map.effects.Draw();
}

void GameState::UpdateTiles() {
  AreaMap* map = CurrentArea();
  if (map == nullptr || !camera) return;
  const int cx = static_cast<int>(camera->viewX);
  const int cy = static_cast<int>(camera->viewY);
  // The window reaches 10 tiles behind the view position and 30 columns or 25 rows ahead of it,
  // clamped to the map.
  const int firstColumn = std::max(cx - 10, 0);
  const int endColumn = std::min(cx + 30, map->width);
  const int firstRow = std::max(cy - 10, 0);
  const int endRow = std::min(cy + 25, map->height);
  for (int c = firstColumn; c < endColumn; ++c) {
    for (int r = firstRow; r < endRow; ++r) {
      // The handle is taken by reference, so Release empties the map cell itself.
      Handle<Block>& cell = *map->Cell(c, r);
      if (!cell) continue;
      if (cell->destroyed != 0)
        cell.Release();
      else
        cell->Update();
    }
  }
}

void GameState::DrawTiles() {
  AreaMap* map = CurrentArea();
  if (map == nullptr || !camera) return;
  // floor, not truncation: a view origin left of or below the map (a map
  // smaller than the view) must not draw one column or row twice.
  const float baseX = std::floor(camera->viewX);
  const float baseY = std::floor(camera->viewY);
  const float fx = camera->viewX - baseX;
  const float fy = camera->viewY - baseY;
  // A whole-tile origin fits 20 by 15 tiles; any fraction shows part of one more column or row.
  const int columns = fx == 0.0f ? 20 : 21;
  const int rows = fy == 0.0f ? 15 : 16;
  for (int i = 0; i < columns; ++i) {
    for (int j = 0; j < rows; ++j) {
      Block* block = map->BlockAt(static_cast<int>(baseX) + i, static_cast<int>(baseY) + j);
      // Subtracting the fraction shifts every tile by the partial tile: with viewX at 3.25, column
      // 3 is drawn at -8 pixels.
      if (block != nullptr) block->Draw((static_cast<float>(i) - fx) * 32.0f, (static_cast<float>(j) - fy) * 32.0f);
    }
  }
}
