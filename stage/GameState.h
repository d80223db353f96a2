#pragma once
// The play state of the running stage: its maps, the player, the camera, the
// counters and the flags through which blocks, actors and scenes report to
// the stage scene. Exactly one exists while a stage runs (gGameState).
#include <cstdint>

#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/MersenneTwister.h"
#include "engine/Texture.h"
#include "stage/AreaMap.h"
#include "stage/BombTimer.h"
#include "stage/Camera.h"
#include "stage/Hud.h"
#include "stage/Player.h"

struct PipeExit {
  int area = 0;
  int column = 0;
  int row = 0;
  std::uint8_t exitUp = 0;  // the exit is in a ceiling
};

// What GameState::LoadArea found in a stage folder.
enum class AreaLoadResult {
  kLoaded,
  kNoMap,          // no file of the folder is a map
  kNoPlayerStart,  // no cell holds object code 16
};

class GameState {
 public:
  static constexpr int kPipeLinks = 16;

  GameState();  // publishes gGameState
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;
  virtual ~GameState();  // clears gGameState

  // The folder of a stage's files: "Data\Area\Area" + the 4-digit id.
  static std::string StageFolder(int stageId);
  // Builds every map of the stage's folder. Anything but kLoaded leaves a
  // stage that cannot be played.
  AreaLoadResult LoadArea(int stageId);

  // The blocks near the camera: updated (or dropped when destroyed) and drawn.
  void UpdateTiles();
  void DrawTiles();
  // The current map as the pipe warp and the course clear show it: its
  // background, tiles, actors, items, bullets when asked, and effects.
  void DrawMap(bool withBullets);

  // Movement over the tiles of the current map (see TileCollision.cpp).
  // Flags and bits are returned as unsigned words: bit 31 is a flag.
  std::uint32_t MoveOnGround(float& left, float& right, float width, float bottom, float height, float& vx);
  int MoveInAir(float& left, float& top, float& right, float& bottom, float width, float height, float& vx, float& vy);
  int SweepMove(float& left, float& top, float& right, float& bottom, float width, float height, float& vx, float& vy);
  int HipDropProbe(float& left, float& top, float& right, float& bottom, float width, float height, float& vy);
  void BroomStrike(float left, float top, float right, float bottom, std::uint8_t facingRight);
  std::uint32_t SweepBox(float left, float bottom, float width, float height, float vx, float vy);
  std::uint32_t SweepBoxStrict(float& left, float& top, float& right, float& bottom, float width, float height,
                               float vx, float vy);

  // A stage's only source of randomness: a new generator seeded from the
  // low bytes of a and b and the play state (stars, score, time left), so
  // that a replay draws the same numbers.
  Handle<MersenneTwister> MakeRandom(int a, int b);

  // The map being played (null while the stage has none).
  AreaMap* CurrentArea() const;

  // What a stage load leaves alone goes back to a new GameState's values:
  // the bomb timer, the goal, warp and pause records, the result and the
  // pictures. Lives, scores and time are the stage scene's to set.
  void ResetForRestart();

  ArrayHandle<AreaMap> areas;
  int currentArea = 0;
  Player player;
  Handle<Camera> camera;
  PipeExit pipeExits[kPipeLinks + 1];
  int restartArea = 0;
  unsigned int restartX = 0;
  unsigned int restartY = 0;
  int lives = 0;
  int starsCollected = 0;
  int starsInStage = 0;
  int timeLeft = 0;
  int score = 0;
  int highScore = 0;
  int specialScore = 0;
  std::uint8_t deathFlag = 0;
  std::uint8_t deathKind = 0;
  std::uint8_t goalFlag = 0;
  std::uint8_t otherGoalFlag = 0;
  float goalX = 0.0f;
  float goalY = 0.0f;
  Handle<Texture> screenPicture1;
  Handle<Texture> screenPicture2;
  std::uint8_t bossClear = 0;
  std::uint8_t leave = 0;
  int warpRequest = 0;
  int warpColumn = 0;
  int warpRow = 0;
  std::uint8_t warpUp = 0;
  Handle<Texture> mapPicture;
  int result = 0;
  BombTimer bombTimer;
  int pauseResult = 0;
  Hud hud;
  // The first course clear's tally has been added to the score, which was
  // scoreBeforeClear: a second clear of the same play tallies from there.
  std::uint8_t clearTallied = 0;
  int scoreBeforeClear = 0;
  std::uint8_t replayPlayback = 0;
  // The generators MakeRandom made that someone still holds: part of the
  // play state that a replay must reproduce.
  std::vector<WeakHandle<MersenneTwister>> randoms;

 private:
  struct Box;
  void ResolveHeadHit(float& left, float& top, float& right, float& bottom, float width, float& vy,
                      const Box& moved) const;
};

extern GameState* gGameState;
