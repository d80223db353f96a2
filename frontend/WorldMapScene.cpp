/*
 * Runs one save slot's map as a state machine that is stepped once per frame. Start either reads
 * the slot file into the eight areas and goes idle with map music, or starts a new game by running
 * the opening stage at once. Update checks the states in a fixed order, so a state set by an
 * earlier handler runs in the same frame. A press on an open cell leads to StartStage and
 * UpdateStage; a finished stage fades into ApplyResult and then AfterResult, which turns the page
 * to a newly opened area, returns to idle, or offers the replay save screen. The cursor place,
 * arrow flags, open areas and scores are shared by every step and are what CommitSave writes.
 */
#include "frontend/WorldMapScene.h"

#include "engine/HostFiles.h"
#include "engine/HostFolders.h"
#include "engine/InputManager.h"
#include "engine/MusicManager.h"
#include "engine/PathRules.h"
#include "engine/SoundManager.h"
#include "engine/TextureManager.h"

namespace {

enum Button { kUp = 0, kDown = 1, kLeft = 2, kRight = 3, kOk = 4, kCancel = 5 };
// The order in which one frame's presses are queued.
constexpr int kQueuedButtons[] = {kUp, kDown, kRight, kLeft, kOk, kCancel};

constexpr const char* kMapMusic = "Music\\qdvMap.ogg";
constexpr const char* kCursorSound = "Sound\\cursor.wav";
constexpr const char* kOkSound = "Sound\\OK.wav";
constexpr const char* kCancelSound = "Sound\\cancel.wav";
constexpr const char* kLeaveSound = "Sound\\Kick.wav";

// The opening stage of a new game: no cell of the map.
constexpr int kOpeningArea = 0;
constexpr int kOpeningColumn = 9;
constexpr int kOpeningRow = 9;
constexpr int kLives = 5;
constexpr int kUnusedStartValue = 300;

constexpr std::uint32_t kFadeOrder = 13;
constexpr std::uint32_t kTileFadeOrder = 1;
constexpr int kFade = 0;
constexpr int kTiles = 4;
constexpr int kLeaveFrames = 40;
constexpr int kTileFrames = 60;
// Written into each save; LoadSave reads the version but does not compare it.
constexpr std::uint32_t kSaveVersion = 1;

void PlaySound(const char* path) { gSoundManager->Play(path); }

void StopMapMusic() {
  gMusicManager->Stop();
  gMusicManager->ClearPreloaded();
}

}  // namespace

Handle<StageScene> WorldMapScene::MakeStage(int area, int column, int row) {
  return Handle<StageScene>(new StageScene(area, column, row));
}

std::string WorldMapScene::SavePathOf(int slot) { return "SaveData\\SaveFile" + std::to_string(slot + 1) + ".sv"; }

void WorldMapScene::Start(int slot) {
  // Taken first: the opening stage of a new game needs it at once.
  pad = gInputManager->GetPad();
  areas = ArrayHandle<WorldMapArea>(new WorldMapArea[WorldMapArea::kAreas], WorldMapArea::kAreas);
  savePath = SavePathOf(slot);
  if (LoadSave()) {
    infoPanel.Init(area, column, row, static_cast<int>(CursorCell().highScore.Get()),
                   static_cast<int>(CursorCell().specialScore.Get()));
    gMusicManager->Play(kMapMusic);
    state = kIdle;
    openingPending = 0;
  } else {
    // A slot file that exists yet failed to load is remembered, so that CommitSave moves it aside
    // instead of writing over it.
    badSlotFile_ = HostFileExists(DiskPathOf(savePath));
    StartNewGame();
  }
  cursor.SetTexture(gTextureManager->Get("Img\\Map\\Cursor.png"), 0, 0);
  bookPages = ArrayHandle<Drawable>(new Drawable[kBookPages], kBookPages);
  for (int i = 0; i < kBookPages; ++i)
    bookPages[i].SetTexture(gTextureManager->Get("Img\\Map\\book" + std::to_string(i) + ".png"), 0, 0);
  saveNote_.SetLayout(16.0f, 10.0f, BitmapText::kCentre);
  saveNote_.SetText(kSaveFailedNote);
}

bool WorldMapScene::LoadSave() {
  DataFile save;
  std::string magic;
  // Only the open, the first read and the magic decide failure; the reads after them are not
  // checked.
  if (save.Open(savePath, true) != 0 || save.ReadString(magic) == 0 || magic != kSaveMagic) return false;
  std::uint32_t version = 0;
  std::uint32_t total = 0;
  save.ReadU32(version);
  save.ReadU32(total);
  totalScore.Set(total);
  std::uint8_t areaComplete[WorldMapArea::kAreas];
  // These eight flags are skipped over here, because CommitSave works them out again from
  // IsPerfect.
  save.ReadBytes(areaComplete, sizeof areaComplete);
  for (int a = 0; a < WorldMapArea::kAreas; ++a) {
    std::uint8_t open = 0;
    save.ReadU8(open);
    areaOpen[a] = open == 1 ? 1 : 0;
    areas[a].Init(a, &save);
  }
  std::uint8_t place[3] = {0, 0, 0};
  save.ReadBytes(place, sizeof place);
  // A cursor outside the grid would index no cell.
  if (!WorldMapArea::IsCell(place[0], place[1], place[2])) place[0] = place[1] = place[2] = 0;
  area = place[0];
  column = place[1];
  row = place[2];
  return true;
}

void WorldMapScene::StartNewGame() {
  for (int a = 0; a < WorldMapArea::kAreas; ++a) {
    areas[a].Init(a, nullptr);
    // Only area 0 starts open, and the cursor rests on its first cell.
    areaOpen[a] = a == 0 ? 1 : 0;
  }
  area = column = row = 0;
  infoPanel.Init(0, 0, 0, 0, 0);
  stage = MakeStage(kOpeningArea, kOpeningColumn, kOpeningRow);
  stage->SetController(pad);
  stage->SetStartValues(-1, kLives, 0);
  stage->pauseAllowed = 0;
  StopMapMusic();
  totalScore.Set(0);
  // Makes AfterResult go straight to idle after the opening stage, with no replay offer.
  openingPending = 1;
  state = kInStage;
}

void WorldMapScene::Update() {
  // Each handler below may set a state that a later check picks up in this same frame: for
  // example, kStartStage runs StartStage, whose kInStage then runs UpdateStage at once.
  if (state == kIdle) {
    QueuePresses();
    if (!events.empty()) {
      const int button = events.front();
      events.pop_front();
      HandleEvent(button);
    }
  }
  if (state == kStartStage) StartStage();
  if (state == kInStage) UpdateStage();
  if (state == kStageEnded) {
    transition->Update();
    if (transition->IsDead()) {
      transition.Release();
      ApplyResult();
    }
  }
  if (state == kAfterResult) AfterResult();
  if (state == kReplayOffer) {
    if (saveScreen->done != 0) {
      state = kIdle;
      saveScreen.Release();
      recording = ByteBuffer();
    } else {
      saveScreen->Update();
    }
  }
  // pageCounter runs from 0 to kPageFrames - 1, so the page turn lasts 20 frames before the state
  // returns to idle.
  if (state == kAreaChange && pageCounter++ == kPageFrames - 1) {
    pageCounter = 0;
    state = kIdle;
  }
  if (state == kLeaving) {
    transition->Update();
    if (transition->IsDead()) finished = 1;
  }
  // The areas and the info panel tick in every state, and the panel always follows the cursor
  // cell.
  for (int a = 0; a < WorldMapArea::kAreas; ++a) areas[a].Tick();
  infoPanel.Tick();
  infoPanel.Show(area, column, row, static_cast<int>(CursorCell().highScore.Get()),
                 static_cast<int>(CursorCell().specialScore.Get()));
}

void WorldMapScene::QueuePresses() {
  for (int button : kQueuedButtons)
    if (pad->IsPressed(button)) events.push_back(button);
}

void WorldMapScene::HandleEvent(int button) {
  saveFailed_ = false;
  switch (button) {
    case kOk: ChooseArrowOrCell(); break;
    case kCancel:
      PlaySound(kLeaveSound);
      LeaveMap();
      break;
    default:
      PlaySound(kCursorSound);
      MoveCursor(button);
      break;
  }
}

// Up raises the row index and leaves an arrow. Down lowers the row, and from row 0 it steps onto
// the arrow on the cursor's half: with 3 columns, column 0 goes to the previous arrow and columns
// 1-2 to the next; with 4 columns, columns 0-1 and 2-3. Moving right or left past the grid's edge
// steps onto that side's arrow, and from the other arrow it jumps across.
void WorldMapScene::MoveCursor(int button) {
  const int columns = areas[area].columns;
  const bool onArrow = nextArrow != 0 || prevArrow != 0;
  switch (button) {
    case kUp:
      if (onArrow)
        nextArrow = prevArrow = 0;
      else if (row < areas[area].rows - 1)
        ++row;
      break;
    case kDown:
      if (onArrow) break;
      if (row > 0)
        --row;
      else if (column < columns / 2)
        prevArrow = 1;
      else
        nextArrow = 1;
      break;
    case kRight:
      if (prevArrow != 0) {
        prevArrow = 0;
        nextArrow = 1;
        column = columns - 1;
      } else if (column == columns - 1) {
        nextArrow = 1;
      } else {
        ++column;
      }
      break;
    case kLeft:
      if (nextArrow != 0) {
        nextArrow = 0;
        prevArrow = 1;
        column = 0;
      } else if (column == 0) {
        prevArrow = 1;
      } else {
        --column;
      }
      break;
    default: break;
  }
}

void WorldMapScene::ChooseArrowOrCell() {
  if (nextArrow != 0 || prevArrow != 0) {
    const int step = nextArrow != 0 ? 1 : -1;
    // Scans from the neighbouring area in the arrow's direction for the first open one; if none is
    // found, only the cancel sound plays. The arrow flags stay set, so Draw turns the pages the
    // matching way.
    for (int a = area + step; a >= 0 && a < WorldMapArea::kAreas; a += step) {
      if (areaOpen[a] == 0) continue;
      area = a;
      state = kAreaChange;
      return;
    }
    PlaySound(kCancelSound);
    return;
  }
  if (CursorCell().state.Get() == WorldMapCell::kLocked) {
    PlaySound(kCancelSound);
    return;
  }
  PlaySound(kOkSound);
  state = kStartStage;
  // Drops the queued presses so that none of them acts on the map after the stage.
  events.clear();
}

void WorldMapScene::LeaveMap() {
  state = kLeaving;
  transition.Reset(new TransitionController(kFadeOrder));
  // Update sets finished once this 40-frame fade has died.
  transition->Start(kFade, kLeaveFrames);
}

void WorldMapScene::StartStage() {
  stage = MakeStage(area, column, row);
  // The played place is kept apart from the cursor, which AfterResult may move, for the replay
  // save screen.
  stageArea = area;
  stageColumn = column;
  stageRow = row;
  stage->SetController(pad);
  stage->SetStartValues(kUnusedStartValue, kLives, static_cast<int>(CursorCell().highScore.Get()));
  state = kInStage;
  StopMapMusic();
  gTextureManager->Clear();
}

void WorldMapScene::UpdateStage() {
  stage->Update();
  if (stage->finished == 0) return;
  // Everything needed from the stage is copied here before the stage is released below.
  const GameState& result = stage->gameState;
  transition.Reset(new TransitionController(kTileFadeOrder));
  transition->SetTexture(result.mapPicture);
  transition->Start(kTiles, kTileFrames);
  clearKind = result.result;
  stageScore.Set(static_cast<std::uint32_t>(result.score));
  stageSpecial.Set(static_cast<std::uint32_t>(result.specialScore));
  // A stage that ended before its play began has recorded nothing; the pad
  // still holds the previous stage's input then.
  const bool recorded = pad->IsRecording();
  pad->End();
  recording = recorded ? pad->GetRecording() : ByteBuffer();
  stage.Release();
  gMusicManager->ClearPreloaded();
  state = kStageEnded;
}

void WorldMapScene::ApplyResult() {
  // The state is set first so that Update's kAfterResult check runs AfterResult in this same
  // frame. A failed stage returns after ApplyStageResult has changed nothing, so neither the
  // scores nor the file change.
  state = kAfterResult;
  targetArea = ApplyStageResult(areas.Get(), areaOpen, area, column, row, clearKind);
  if (clearKind != 1 && clearKind != 2) return;
  WorldMapCell& cell = CursorCell();
  const std::uint32_t score = stageScore.Get();
  const std::uint32_t high = cell.highScore.Get();
  if (high < score) {
    // The total grows only by the improvement: a high score of 500 and a score of 800 add 300 and
    // store 800, while a lower score adds nothing.
    totalScore.Set(totalScore.Get() + score - high);
    cell.highScore.Set(score);
  }
  if (cell.specialScore.Get() < stageSpecial.Get()) cell.specialScore.Set(stageSpecial.Get());
  WriteSave();
}

void WorldMapScene::WriteSave() {
  saveFailed_ = !CommitSave();
  if (saveFailed_) PlaySound(kCancelSound);
}

bool WorldMapScene::CommitSave() {
  if (badSlotFile_) {
    // A failed rename aborts the write and keeps the flag, so the next save tries again and the
    // old file is not overwritten.
    if (!RenameHostFile(DiskPathOf(savePath), DiskPathOf(savePath + ".bad"))) return false;
    badSlotFile_ = false;
  }
  DataFile save(savePath, 0);
  save.WriteString(kSaveMagic);
  save.WriteU32(kSaveVersion);
  save.WriteU32(totalScore.Get());
  for (int a = 0; a < WorldMapArea::kAreas; ++a) save.WriteU8(areas[a].IsPerfect() ? 1 : 0);
  for (int a = 0; a < WorldMapArea::kAreas; ++a) {
    save.WriteU8(areaOpen[a]);
    areas[a].SaveCells(save);
  }
  for (int place : {area, column, row}) save.WriteU8(static_cast<std::uint8_t>(place));
  return save.Commit();
}

void WorldMapScene::AfterResult() {
  // Waits while the cursor cell's picture is still turning over to its new state.
  if (CursorCell().panel->IsChanging()) return;
  gMusicManager->Play(kMapMusic);
  // Only a cell opened in another area turns the book there, with the cursor on that area's (0,
  // 0); such a clear gets no replay offer.
  if (targetArea != area && targetArea != WorldMapCell::kNoArea) {
    area = targetArea;
    column = row = 0;
    state = kAreaChange;
  } else if (openingPending != 0) {
    openingPending = 0;
    state = kIdle;
  } else {
    saveScreen.Reset(new ReplaySaveScreen(Handle<Controller>(pad)));
    saveScreen->recording = recording;
    saveScreen->area = stageArea;
    saveScreen->column = stageColumn;
    saveScreen->row = stageRow;
    saveScreen->score = static_cast<int>(stageScore.Get());
    saveScreen->special = static_cast<int>(stageSpecial.Get());
    state = kReplayOffer;
  }
}

void WorldMapScene::Draw() {
  Sprite whole(0, 480, 640, 0);
  if (state == kAreaChange) {
    // Maps the 20 frames onto the 5 pages: counters 0-3 show page 0 and 16-19 show page 4. Paging
    // back shows the pages forwards, and paging on shows them in reverse.
    const int turned = pageCounter * kBookPages / kPageFrames;
    bookPages[prevArrow != 0 ? turned : kBookPages - 1 - turned].Draw(whole, 0, 0);
  }
  if (state != kAreaChange && state != kInStage) {
    areas[area].Draw();
    const WorldMapCell& cell = CursorCell();
    // Draws a 64 x 64 square centred on the cell, or a fixed box over the next or previous arrow.
    Sprite square = nextArrow != 0   ? Sprite(568, 82, 632, 18)
                    : prevArrow != 0 ? Sprite(8, 82, 72, 18)
                                     : Sprite(cell.x - 32.0f, cell.y + 32.0f, cell.x + 32.0f, cell.y - 32.0f);
    cursor.Draw(square, 0, 0);
    // The info panel shows only while kInfoButton is held on a cell; otherwise its fade restarts.
    if (pad->IsDown(kInfoButton) && nextArrow == 0 && prevArrow == 0)
      infoPanel.Draw();
    else
      infoPanel.RestartFade();
    if (saveFailed_) saveNote_.Draw(320.0f, 440.0f, 0xFFFFFFFF, nullptr);
  }
  if (state == kInStage) stage->Draw();
  if (state == kReplayOffer) saveScreen->Draw();
  if (state == kStageEnded || state == kLeaving) transition->Draw();
}
