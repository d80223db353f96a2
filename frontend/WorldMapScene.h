#pragma once
// The hub of one save slot: a book of eight areas, each a grid of stage
// cells. The cursor moves over the cells of the shown area and onto two
// arrows that page to the previous or next open area; OK on an open cell
// plays its stage with the live pad, and afterwards the cell's picture
// turns over to its new state, the best scores are kept, a clear rewrites
// the slot's save file and, unless the clear opened a cell in another area,
// the replay save screen is offered. A slot without a valid save file
// starts a new game with the opening stage (which cannot be paused).
// Cancel fades out and sets finished, which the game scene switch reads.
//
// The save file "SaveData\SaveFile" + (slot + 1) + ".sv" holds this payload
// (little-endian) in a QdvContainer: "QuillendorbavantSaveFile" and a NUL,
// u32 version 1, u32 total score, eight bytes "every cell of the area has
// special score 100", then per area u8 open flag and its cells (see
// WorldMapArea.h), then u8 cursor area, column and row.
#include <cstdint>
#include <deque>
#include <string>

#include "engine/BitmapText.h"
#include "engine/ByteBuffer.h"
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/Pad.h"
#include "engine/TransitionController.h"
#include "frontend/MapInfoPanel.h"
#include "frontend/ReplaySaveScreen.h"
#include "frontend/ScrambledInt.h"
#include "frontend/WorldMapArea.h"
#include "stage/StageScene.h"

class WorldMapScene {
 public:
  enum State {
    kIdle = 0,
    kAreaChange = 2,
    kStartStage = 3,
    kInStage = 4,
    kStageEnded = 5,
    kLeaving = 6,
    kReplayOffer = 8,
    kAfterResult = 9,
  };
  static constexpr int kBookPages = 5;
  static constexpr int kPageFrames = 20;
  static constexpr int kInfoButton = 7;
  static constexpr const char* kSaveMagic = "QuillendorbavantSaveFile";
  // Shown over the map after a save file could not be written.
  static constexpr const char* kSaveFailedNote = "The save file could not be written.";

  WorldMapScene() = default;  // nothing loaded
  WorldMapScene(const WorldMapScene&) = delete;
  WorldMapScene& operator=(const WorldMapScene&) = delete;
  virtual ~WorldMapScene() = default;

  // "SaveData\SaveFile" + (slot + 1) + ".sv".
  static std::string SavePathOf(int slot);
  // Slot 0-2: loads its save file, or starts a new game.
  void Start(int slot);
  void Update();
  void Draw();

  WorldMapCell& CursorCell() const { return areas[static_cast<std::uint32_t>(area)].Cell(column, row); }
  // Where the save file failed to be written, until the next press.
  bool ShowsSaveFailedNote() const { return saveFailed_; }

  ArrayHandle<WorldMapArea> areas;
  std::uint8_t areaOpen[WorldMapArea::kAreas] = {};
  int area = 0;
  std::uint8_t nextArrow = 0;
  std::uint8_t prevArrow = 0;
  int column = 0;
  int row = 0;
  Drawable cursor;
  int state = kIdle;
  int clearKind = 0;
  int targetArea = WorldMapCell::kNoArea;
  Handle<StageScene> stage;
  Handle<TransitionController> transition;
  ArrayHandle<Drawable> bookPages;
  int pageCounter = 0;
  Handle<Pad> pad;
  std::deque<int> events;
  ScrambledInt totalScore;
  ScrambledInt stageScore;
  ScrambledInt stageSpecial;
  std::string savePath;
  ByteBuffer recording;
  Handle<ReplaySaveScreen> saveScreen;
  int stageArea = 0;
  int stageColumn = 0;
  int stageRow = 0;
  std::uint8_t openingPending = 0;
  std::uint8_t finished = 0;
  MapInfoPanel infoPanel;

 protected:
  // The stage of a cell; tests give one that ends as they choose.
  virtual Handle<StageScene> MakeStage(int area, int column, int row);

 private:
  // Reads the slot's file; false when it is missing or not a save file.
  bool LoadSave();
  void StartNewGame();
  void QueuePresses();
  void HandleEvent(int button);
  void MoveCursor(int button);
  void ChooseArrowOrCell();
  void StartStage();
  void UpdateStage();
  void ApplyResult();
  void AfterResult();
  // Writes the slot's file; a failure is told over the map.
  void WriteSave();
  bool CommitSave();
  void LeaveMap();

  // A slot file that exists but did not load: kept as ".bad" before the
  // slot is first written.
  bool badSlotFile_ = false;
  bool saveFailed_ = false;
  BitmapText saveNote_;
};
