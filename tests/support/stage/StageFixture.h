#pragma once
// Fixtures of the stage tests.
//
// GridStage: a GameState whose current map is built from rows of characters
// (the top row first), for the collision routines; no engine needed.
//
// EngineStage: a temporary base folder holding a stand-in picture for every
// image and a short WAVE file for every sound of the engine's, the stage's
// and the front end's asset tables, the headless engine (whose sound card logs what plays), and a
// GameState with an empty map of a given size.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/headless/HeadlessEngine.h"
#include "stage/GameState.h"
#include "tests/support/BaseFolder.h"

// A solid block that counts what is asked of it and answers as told.
class ProbeBlock : public SolidBlock {
 public:
  bool HitFromBelow() override {
    ++headHits;
    return stopsHead;
  }
  int HipDropHit() override {
    ++hipDrops;
    return hipDropAnswer;
  }
  void FrontHit() override { ++frontHits; }
  void Update() override { ++updates; }
  void Draw(float x, float y) override { draws.push_back({x, y}); }

  bool stopsHead = true;
  int hipDropAnswer = 2;
  int headHits = 0;
  int hipDrops = 0;
  int frontHits = 0;
  int updates = 0;
  std::vector<std::pair<float, float>> draws;
};

// A bullet and an item that do nothing: list contents for tests of who
// empties which list.
class InertBullet : public Bullet {
 public:
  InertBullet() : Bullet(nullptr, nullptr) {}
  void Update() override {}
  void Draw() override {}
  void HitPlayer() override {}
};

class InertItem : public ItemBase {
 public:
  void Init(int, int) override {}
  void Update() override {}
  void Draw() override {}
};

// A task of the main list that draws something in the draw pass.
class DrawHook : public Task {
 public:
  explicit DrawHook(std::function<void()> draw) : Task(1, 2), draw_(std::move(draw)) {}
  void Draw() override { draw_(); }

 private:
  std::function<void()> draw_;
};

// Makes the current map of state (index 0) from rows, the top row first:
// '.' empty, '#' solid, '-' one-way, '=' one-way ice, 'i' solid ice,
// '^' solid harmful on top, '>' solid harmful on its left side,
// 'p' a ProbeBlock, '~' decoration.
void BuildGrid(GameState& state, const std::vector<std::string>& rows);

// The block in a cell of the current map (null when empty).
Block* CellBlock(GameState& state, int column, int row);
ProbeBlock* ProbeAt(GameState& state, int column, int row);

class GridStage {
 public:
  explicit GridStage(const std::vector<std::string>& rows) { BuildGrid(state, rows); }
  GameState state;
};

class EngineStage {
 public:
  EngineStage();
  ~EngineStage();

  // A map of width x height empty cells as the only, current map, and a
  // camera at (0, 0).
  void EmptyMap(int width, int height);
  // CreateBlock(code) placed into a cell of the current map.
  Block* Place(std::uint8_t code, int column, int row);
  void UpdateTiles(int times = 1);
  // One drawn frame with the tiles: what the headless device recorded.
  const std::vector<DrawCall>& DrawFrame();
  // How often a sound effect has been played.
  int Plays(const std::string& path) const;

  BaseFolder folder;
  std::unique_ptr<HeadlessEngine> engine;
  std::unique_ptr<GameState> state;
};

// The game's asset tables, relative to the source root: those the data
// generator is given.
inline constexpr const char* kAssetTables[] = {"engine/assets.txt", "stage/assets.txt", "actors/assets.txt",
                                               "bosses/assets.txt", "frontend/assets.txt"};

// A stand-in file for every image, glyph sheet and sound line of an asset
// table (the text of the table).
void WriteAssets(TempFolder& folder, const std::string& table);
// The same for every line of every asset table of the game.
void WriteGameAssets(TempFolder& folder);

// The repository's copy of a file (tables and stand-in stage descriptions).
std::string SourceText(const std::string& relative);
