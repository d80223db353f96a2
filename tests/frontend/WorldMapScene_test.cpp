/*
 * Runs a WorldMapScene through headless engine frames, with its stages replaced by scripted ones,
 * and checks its saves, cursor moves, page turns, sounds and draws. Each test writes slot 1 or
 * leaves it out, calls Start(0), then drives keys through Tap or Frame. UntilIdle plays frames
 * until the map is back in kIdle, and declines any replay offer it meets on the way. The global
 * gStage is shared by the test and every ScriptedStage, and the fixture resets it for each test.
 */
#include "frontend/WorldMapScene.h"

#include <gtest/gtest.h>

#include "engine/MusicManager.h"
#include "engine/TextureManager.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessMessages.h"
#include "tests/frontend/FrontEndFixture.h"
#include "tests/frontend/SaveFixture.h"
#include "tools/datagen/OggTune.h"

namespace {

// How the next stage made ends: after this many updates, with this result.
struct StageScript {
  int updates = 3;
  int result = 0;
  int score = 0;
  int special = 0;
  bool plays = true;  // its play begins (the pad records) in its first update
};
// ScriptedStage reads this on every Update rather than when it is made, so a test may set it after
// a stage already exists, as the first test does once Start has made the opening stage.
StageScript gStage;

class ScriptedStage : public StageScene {
 public:
  using StageScene::StageScene;
  void Update() override {
    // Begin is called only on the first update, on the pad the map handed over. With plays false
    // nothing is recorded, which is how a test gets an empty recording.
    if (updates_ == 0 && gStage.plays) input->Begin();
    // With updates = 3, counts 1 and 2 return early and count 3 goes on, so the stage ends on its
    // third update; updates = 1 ends it on the first.
    if (++updates_ < gStage.updates) return;
    gameState.result = gStage.result;
    gameState.score = gStage.score;
    gameState.specialScore = gStage.special;
    // Set after the results so that the map, once it sees finished, reads this stage's values.
    finished = 1;
  }

 private:
  // Counts this stage's Update calls; each new stage starts again from 0.
  int updates_ = 0;
};

class ScriptedMap : public WorldMapScene {
 public:
  // Each made stage as area * 1000 + column * 10 + row; for example, cell (1, 2, 1) is 1021, and
  // (0, 0, 0) is 0.
  std::vector<int> stagesMade;
  bool realStages = false;  // the game's own stage scenes, on the folder's stages

 protected:
  Handle<StageScene> MakeStage(int area, int column, int row) override {
    stagesMade.push_back(area * 1000 + column * 10 + row);
    // With realStages the base class builds the game's own stage, so its loading errors reach the
    // test.
    if (realStages) return WorldMapScene::MakeStage(area, column, row);
    return Handle<StageScene>(new ScriptedStage(area, column, row));
  }
};

constexpr std::uint8_t kKeyLeft = 203;
constexpr std::uint8_t kKeyRight = 205;
constexpr std::uint8_t kKeyRightControl = 157;  // button 7: the information panel
const char* const kSlot1 = "SaveData\\SaveFile1.sv";

class WorldMapSceneTest : public FrontEndTest {
 protected:
  WorldMapSceneTest() {
    // A short tune at the map's music path, so the IsPlaying checks have a file to play.
    folder.Write("Music\\qdvMap.ogg", EncodeOggTune(kOggTuneRate, 3));
    // gStage is a global and would otherwise carry one test's script into the next.
    gStage = StageScript{};
  }

  void MakeSaveFolder() { folder.MakeFolder("SaveData"); }
  void WriteSlot1(const SaveFields& fields) {
    MakeSaveFolder();
    // A failed ASSERT here leaves only this helper, not the calling test.
    ASSERT_TRUE(WriteSavePayload(kSlot1, SavePayloadBytes(fields)));
  }
  // The engine updates first so that the map sees this frame's key states.
  void Frame() {
    engine->Update();
    map->Update();
  }
  // Holds the keys for one frame, then lets them go for one.
  void Tap(std::initializer_list<std::uint8_t> keys) {
    // The press lasts exactly one frame, so each Tap is one event for the map.
    for (std::uint8_t key : keys) HeadlessInputDevices::Current()->SetKey(key, true);
    Frame();
    for (std::uint8_t key : keys) HeadlessInputDevices::Current()->SetKey(key, false);
    Frame();
  }
  // Plays frames until the map waits for input again; true when it offered
  // the replay save screen on the way.
  bool UntilIdle() {
    bool offered = false;
    // The cap of 300 frames turns a map that never goes idle into a failed EXPECT below rather
    // than a hang.
    for (int i = 0; i < 300 && map->state != WorldMapScene::kIdle; ++i) {
      Frame();
      if (map->state == WorldMapScene::kReplayOffer) {
        offered = true;
        // Overwritten on every frame of an offer, so after the loop these hold the values of the
        // last offer.
        offeredRecording = map->saveScreen->recording.Size();
        offeredScores = {map->saveScreen->score, map->saveScreen->special};
        // Declines the replay once the question is up.
        if (map->saveScreen->state == ReplaySaveScreen::kQuestion) {
          Tap({kKeyX});
          Tap({kKeyZ});
        }
      }
    }
    EXPECT_EQ(WorldMapScene::kIdle, map->state);
    return offered;
  }
  // Only lines that begin "play Sound\\", so music entries are left out of the counts.
  std::vector<std::string> Sounds() { return HeadlessAudioDevice::Current()->Log().Lines("play Sound\\"); }
  void ClearSounds() { HeadlessAudioDevice::Current()->Log().Clear(); }
  std::vector<std::uint8_t> Slot1() { return folder.Read(kSlot1); }
  // The cell's state as the map holds it after loading or play, for comparison with the
  // WorldMapCell constants.
  int StateOf(int area, int column, int row) { return map->areas[area].Cell(column, row).state.Get(); }

  std::unique_ptr<ScriptedMap> map = std::make_unique<ScriptedMap>();
  std::uint32_t offeredRecording = 0;
  std::pair<int, int> offeredScores;
};

TEST_F(WorldMapSceneTest, ANewGamePlaysTheOpeningStageAndItsClearWritesTheFirstSave) {
  MakeSaveFolder();
  map->Start(0);
  // With no save file in the folder, Start makes the opening stage at once, without the map music,
  // without pause and with 5 lives.
  ASSERT_EQ(std::vector<int>{99}, map->stagesMade);
  EXPECT_EQ(WorldMapScene::kInStage, map->state);
  EXPECT_EQ(0, map->stage->pauseAllowed);
  EXPECT_EQ(5, map->stage->startLives);
  EXPECT_EQ(0, map->stage->startHighScore);
  EXPECT_EQ(map->pad.Get(), map->stage->input.Get());
  EXPECT_FALSE(gMusicManager->IsPlaying());
  for (int a = 0; a < 8; ++a) EXPECT_EQ(a == 0 ? 1 : 0, map->areaOpen[a]);

  // Sets the script for the stage already made: it finishes on its second update with result 1,
  // score 1234 and special 100.
  gStage = {2, 1, 1234, 100, true};
  EXPECT_FALSE(UntilIdle());  // no replay after the opening stage
  EXPECT_TRUE(gMusicManager->IsPlaying());
  EXPECT_EQ(WorldMapCell::kDone, StateOf(0, 0, 0));
  EXPECT_EQ(WorldMapCell::kOpen, StateOf(0, 1, 0));

  SaveFields expected;
  expected.total = 1234;
  // The cleared cell is saved as state 4 with its high and special scores, and the cell it opened
  // as state 1.
  expected.cells[0][0][0] = {4, 1234, 100};
  expected.cells[0][1][0].state = 1;
  const std::vector<std::uint8_t> payload = SavePayloadBytes(expected);
  // 41 bytes before the cells, four areas of 55 bytes (an open byte and six 9-byte cells), four of
  // 73 (eight cells), then 3 cursor bytes: 41 + 220 + 292 + 3 = 556.
  ASSERT_EQ(556u, payload.size());
  // The file on disk is the container of exactly this payload.
  EXPECT_EQ(ContainerOf(payload), Slot1());

  // Loaded back: the same cells, no stage, the map music.
  map = std::make_unique<ScriptedMap>();
  map->Start(0);
  // A save that loads means no opening stage, and the map starts idle with its music.
  EXPECT_TRUE(map->stagesMade.empty());
  EXPECT_EQ(WorldMapScene::kIdle, map->state);
  EXPECT_EQ(1234u, map->totalScore.Get());
  EXPECT_EQ(WorldMapCell::kDone, StateOf(0, 0, 0));
  EXPECT_EQ(1234u, map->areas[0].Cell(0, 0).highScore.Get());
  EXPECT_EQ(100u, map->areas[0].Cell(0, 0).specialScore.Get());
  EXPECT_EQ(WorldMapCell::kOpen, StateOf(0, 1, 0));
  EXPECT_EQ(WorldMapCell::kLocked, StateOf(0, 2, 0));
  EXPECT_TRUE(gMusicManager->IsPlaying());
}

TEST_F(WorldMapSceneTest, ShortOrDamagedPayloadsLoadWhatTheyHold) {
  SaveFields fields;
  fields.total = 77;
  // Every area is open and every cell has state 2, so the count of state-2 cells after loading
  // shows how many were kept.
  for (int a = 0; a < 8; ++a) {
    fields.areaOpen[a] = 1;
    for (int c = 0; c < SaveFields::ColumnsOf(a); ++c)
      for (int r = 0; r < 2; ++r) fields.cells[a][c][r] = {2, 1000u + a, 50};
  }
  fields.cursor[0] = 5;
  fields.cursor[1] = 3;
  fields.cursor[2] = 1;
  const std::vector<std::uint8_t> whole = SavePayloadBytes(fields);
  // 41 + 3 * 55 = 206 is area 3's open byte, and 2 * 9 more covers its first two cells: a cut at
  // 225 keeps 18 + 2 = 20 cells and 4 open areas.
  const std::size_t area3 = 41 + 3 * 55 + 1 + 2 * 9;  // inside area 3: its first two cells are whole
  const struct {
    const char* what;
    std::size_t size;
    std::size_t patchAt;
    std::uint8_t patch;
    int openAreas;
    int cellsKept;  // in the order of the file
    int cursorArea;
    int cursorColumn;
  } cases[] = {
      {"whole", whole.size(), 0, 'Q', 8, 56, 5, 3},
      {"after the magic", 25, 0, 'Q', 0, 0, 0, 0},
      {"inside area 3", area3, 0, 'Q', 4, 20, 0, 0},
      {"before the cursor", whole.size() - 3, 0, 'Q', 8, 56, 0, 0},
      {"a state above 4", whole.size(), 41 + 1, 5, 8, 55, 5, 3},
      {"a cursor outside the area", whole.size(), whole.size() - 2, 4, 8, 56, 0, 0},
      {"a cursor area above 7", whole.size(), whole.size() - 3, 8, 8, 56, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Truncates to the case's size, then overwrites one byte. Patching offset 42, the first cell's
    // state, drops just that cell (55 kept), while a bad cursor byte in the last three only resets
    // the cursor.
    std::vector<std::uint8_t> payload(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(c.size));
    payload[c.patchAt] = c.patch;
    MakeSaveFolder();
    ASSERT_TRUE(WriteSavePayload(kSlot1, payload));
    map = std::make_unique<ScriptedMap>();
    map->Start(0);
    EXPECT_TRUE(map->stagesMade.empty());
    int open = 0;
    int kept = 0;
    for (int a = 0; a < 8; ++a) {
      open += map->areaOpen[a];
      for (int col = 0; col < SaveFields::ColumnsOf(a); ++col)
        for (int r = 0; r < 2; ++r) kept += StateOf(a, col, r) == 2 ? 1 : 0;
    }
    EXPECT_EQ(c.openAreas, open);
    EXPECT_EQ(c.cellsKept, kept);
    EXPECT_EQ(c.cursorArea, map->area);
    EXPECT_EQ(c.cursorColumn, map->column);
    EXPECT_EQ(c.cursorArea == 0 ? 0 : 1, map->row);
    // The total is checked only for cuts longer than 33 bytes; for shorter ones the line compares
    // 77 with itself.
    EXPECT_EQ(77u, c.size > 33 ? map->totalScore.Get() : 77u);
  }
}

TEST_F(WorldMapSceneTest, TheCursorWalksTheGridOntoTheArrowsForThreeAndFourColumns) {
  SaveFields fields;
  // Only area 0, which is always open, and area 4 are open, so paging from area 0 skips areas 1 to
  // 3.
  fields.areaOpen[4] = 1;
  WriteSlot1(fields);
  map->Start(0);
  struct Step {
    std::uint8_t key;
    int column, row, prev, next;
  };
  // After each tap, checks the cell and which arrow, if any, holds the cursor. Left and Right
  // between the arrows jump to the first or last column, and Up from an arrow returns to its
  // column's cell.
  auto walk = [this](const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      Tap({step.key});
      EXPECT_EQ(step.column, map->column);
      EXPECT_EQ(step.row, map->row);
      EXPECT_EQ(step.prev, map->prevArrow);
      EXPECT_EQ(step.next, map->nextArrow);
    }
  };
  // Three columns: down from column 1 of the bottom row takes the next arrow.
  walk({{kKeyDown, 0, 0, 1, 0},
        {kKeyUp, 0, 0, 0, 0},
        {kKeyUp, 0, 1, 0, 0},
        {kKeyUp, 0, 1, 0, 0},
        {kKeyRight, 1, 1, 0, 0},
        {kKeyDown, 1, 0, 0, 0},
        {kKeyDown, 1, 0, 0, 1},
        {kKeyDown, 1, 0, 0, 1},
        {kKeyLeft, 0, 0, 1, 0},
        {kKeyRight, 2, 0, 0, 1},
        {kKeyUp, 2, 0, 0, 0},
        {kKeyRight, 2, 0, 0, 1}});
  // Twelve taps give twelve sounds, including the taps at an edge that leave the cursor where it
  // was.
  EXPECT_EQ(12u, Sounds().size());
  // The next arrow pages to area 4 (areas 1-3 are closed); four columns
  // there: down from column 1 takes the previous arrow, from 2 the next.
  Tap({kKeyZ});
  EXPECT_EQ(4, map->area);
  EXPECT_EQ(WorldMapScene::kAreaChange, map->state);
  UntilIdle();
  // The first Up shows that the cursor is on column 2, row 0 again after the page turn.
  walk({{kKeyUp, 2, 0, 0, 0},
        {kKeyLeft, 1, 0, 0, 0},
        {kKeyDown, 1, 0, 1, 0},
        {kKeyRight, 3, 0, 0, 1},
        {kKeyLeft, 0, 0, 1, 0},
        {kKeyUp, 0, 0, 0, 0},
        {kKeyRight, 1, 0, 0, 0},
        {kKeyRight, 2, 0, 0, 0},
        {kKeyDown, 2, 0, 0, 1}});
  // Nothing open beyond area 4: cancel.wav, and the map stays.
  ClearSounds();
  // The cursor is on the next arrow here, but no later area is open.
  Tap({kKeyZ});
  EXPECT_EQ(std::vector<std::string>{"play Sound\\cancel.wav once"}, Sounds());
  EXPECT_EQ(4, map->area);
  EXPECT_EQ(WorldMapScene::kIdle, map->state);
}

TEST_F(WorldMapSceneTest, PageTurnsShowTheBookPicturesInTheirDirection) {
  SaveFields fields;
  fields.areaOpen[2] = 1;
  WriteSlot1(fields);
  map->Start(0);
  // Draws each frame of the page turn and takes the texture of its first draw call as the page
  // shown.
  auto pagesShown = [this] {
    std::vector<std::string> pages;
    while (map->state == WorldMapScene::kAreaChange) {
      Device().BeginScene();
      map->Draw();
      pages.push_back(HeadlessRenderDevice::TextureOf(Device().Draws().front()));
      Frame();
    }
    return pages;
  };
  auto book = [](int i) { return "Img\\Map\\book" + std::to_string(i) + ".png"; };
  Tap({kKeyLeft});  // previous arrow; nothing open before area 0
  ClearSounds();
  Tap({kKeyZ});
  EXPECT_EQ(std::vector<std::string>{"play Sound\\cancel.wav once"}, Sounds());
  Tap({kKeyRight});  // next arrow
  // Z is held for one frame and then released without a frame of its own, so the page turn starts
  // in the press frame and its 19 remaining frames are collected.
  HeadlessInputDevices::Current()->SetKey(kKeyZ, true);
  Frame();
  HeadlessInputDevices::Current()->SetKey(kKeyZ, false);
  EXPECT_EQ(2, map->area);
  // 20 frames in all, the first of them taken by the press.
  std::vector<std::string> expected = {book(4), book(4), book(4), book(3), book(3), book(3), book(3),
                                       book(2), book(2), book(2), book(2), book(1), book(1), book(1),
                                       book(1), book(0), book(0), book(0), book(0)};
  EXPECT_EQ(expected, pagesShown());
  // From the next arrow, Left jumps to the previous arrow; the extra Frame lets that move settle
  // before the press.
  Tap({kKeyLeft});  // previous arrow, back to area 0
  Frame();
  Tap({kKeyZ});
  EXPECT_EQ(0, map->area);
  // 18 pages, because Tap spends two frames of the turn, the press and the release; they run the
  // other way, from book0 to book4.
  const std::vector<std::string> back = pagesShown();
  ASSERT_EQ(18u, back.size());
  EXPECT_EQ(book(0), back.front());
  EXPECT_EQ(book(4), back.back());
}

TEST_F(WorldMapSceneTest, PressesOfOneFrameAreHandledOneAFrameAndOkDropsTheRest) {
  WriteSlot1(SaveFields());
  map->Start(0);
  HeadlessInputDevices::Current()->SetKey(kKeyUp, true);
  HeadlessInputDevices::Current()->SetKey(kKeyRight, true);
  Frame();
  // Up and Right were pressed in the same frame, but only Up is handled in it, so the column is
  // still 0.
  EXPECT_EQ(1, map->row);
  EXPECT_EQ(0, map->column);
  HeadlessInputDevices::Current()->SetKey(kKeyUp, false);
  HeadlessInputDevices::Current()->SetKey(kKeyRight, false);
  Frame();
  // Right is handled a frame later from the queued events, even though both keys were already
  // released.
  EXPECT_EQ(1, map->column);
  Frame();
  EXPECT_TRUE(map->events.empty());

  // A locked cell: cancel.wav, no stage.
  ClearSounds();
  Tap({kKeyZ});
  EXPECT_EQ(std::vector<std::string>{"play Sound\\cancel.wav once"}, Sounds());
  EXPECT_TRUE(map->stagesMade.empty());

  // OK on the open cell with cancel in the same frame: the stage starts in
  // that frame and the cancel is gone.
  Tap({kKeyLeft});
  Tap({kKeyDown});
  // 1000 updates keep the stage running, so the map stays in kInStage for the checks.
  gStage.updates = 1000;
  HeadlessInputDevices::Current()->SetKey(kKeyZ, true);
  HeadlessInputDevices::Current()->SetKey(kKeyX, true);
  Frame();
  EXPECT_EQ(std::vector<int>{0}, map->stagesMade);
  EXPECT_EQ(WorldMapScene::kInStage, map->state);
  // The stage started from Z in this frame, and the X of the same frame was dropped rather than
  // left queued for later.
  EXPECT_TRUE(map->events.empty());
  HeadlessInputDevices::Current()->SetKey(kKeyZ, false);
  HeadlessInputDevices::Current()->SetKey(kKeyX, false);
  Frame();
  EXPECT_EQ(WorldMapScene::kInStage, map->state);
}

TEST_F(WorldMapSceneTest, AStageGetsTheCellsStartValuesAndAnEmptyTextureCache) {
  SaveFields fields;
  fields.cells[0][0][0] = {2, 4321, 7};
  WriteSlot1(fields);
  map->Start(0);
  gStage.updates = 1000;
  // Before the stage the map's textures are cached, so the 0 below shows that starting the stage
  // emptied the cache.
  ASSERT_GT(gTextureManager->CachedCount(), 0u);
  Tap({kKeyZ});
  ASSERT_EQ(std::vector<int>{0}, map->stagesMade);
  EXPECT_EQ(WorldMapScene::kInStage, map->state);
  EXPECT_EQ(4321, map->stage->startHighScore);
  EXPECT_EQ(5, map->stage->startLives);
  // A stage from the map allows pause, unlike the opening stage of a new game, which starts with
  // 0.
  EXPECT_EQ(1, map->stage->pauseAllowed);
  EXPECT_EQ(0u, gTextureManager->CachedCount());
  EXPECT_FALSE(gMusicManager->IsPlaying());
  EXPECT_EQ(std::vector<std::string>{"play Sound\\OK.wav once"}, Sounds());
}

// Area 0 with (0, 0, 0) done, (0, 2, 1) open with both exits (1 to
// (0, 1, 1), 2 to area 1) and (0, 1, 0) open.
SaveFields FlowFixture() {
  // Total 500 with (0, 0, 0) done at a best of 500; state 1 marks the two open cells.
  SaveFields fields;
  fields.total = 500;
  fields.cells[0][0][0] = {4, 500, 0};
  fields.cells[0][1][0] = {1, 0, 0};
  fields.cells[0][2][1] = {1, 0, 0};
  return fields;
}

TEST_F(WorldMapSceneTest, AStagesResultDecidesSwitchOfferAndSave) {
  const struct {
    const char* what;
    int column, row;  // the cell played
    int result;
    bool written;
    bool offered;
    int areaAfter;
  } cases[] = {
      {"a failed or quit stage", 2, 1, 0, false, true, 0},
      {"a clear opening a cell of the same area", 2, 1, 1, true, true, 0},
      {"a clear opening a cell of another area", 2, 1, 2, true, false, 1},
      {"a clear opening nothing new", 0, 0, 1, true, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SaveFields fields = FlowFixture();
    fields.cursor[1] = static_cast<std::uint8_t>(c.column);
    fields.cursor[2] = static_cast<std::uint8_t>(c.row);
    WriteSlot1(fields);
    const std::vector<std::uint8_t> before = Slot1();
    map = std::make_unique<ScriptedMap>();
    map->Start(0);
    // Five updates, then the case's result with score 300 and special 40, which the offer must
    // carry.
    gStage = {5, c.result, 300, 40, true};
    Tap({kKeyZ});
    EXPECT_EQ(c.offered, UntilIdle());
    EXPECT_EQ(c.areaAfter, map->area);
    // Compares the whole file with the bytes read before the stage, so any change counts as
    // written.
    EXPECT_EQ(c.written, Slot1() != before);
    if (c.offered) {
      EXPECT_EQ((std::pair<int, int>{300, 40}), offeredScores);
      EXPECT_GT(offeredRecording, 0u);
    }
    // A clear that opens a cell in area 1 moves the map there with the cursor at (0, 0).
    if (c.areaAfter != 0) {
      EXPECT_EQ(0, map->column);
      EXPECT_EQ(0, map->row);
      EXPECT_EQ(WorldMapCell::kOpen, StateOf(1, 0, 0));
    }
  }
}

TEST_F(WorldMapSceneTest, BestScoresRiseOnlyAndTheTotalGrowsByTheDifference) {
  const struct {
    std::uint32_t high, score, total, newHigh, newTotal;
  } cases[] = {
      {500, 400, 500, 500, 500},
      {500, 500, 500, 500, 500},
      {500, 800, 500, 800, 800},
      {500, 0x90000000u, 500, 0x90000000u, 0x90000000u},  // unsigned: above 2^31 is higher
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    SaveFields fields = FlowFixture();
    fields.total = c.total;
    fields.cells[0][0][0] = {4, c.high, 60};
    WriteSlot1(fields);
    map = std::make_unique<ScriptedMap>();
    map->Start(0);
    // 0x90000000 becomes a negative int here; the map still ranks it above 500, as an unsigned
    // value.
    gStage = {2, 1, static_cast<int>(c.score), 50, true};
    Tap({kKeyZ});
    UntilIdle();
    const WorldMapCell& cell = map->areas[0].Cell(0, 0);
    EXPECT_EQ(c.newHigh, cell.highScore.Get());
    EXPECT_EQ(c.newTotal, map->totalScore.Get());
    // The stage's special of 50 does not replace the stored 60.
    EXPECT_EQ(60u, cell.specialScore.Get());
  }
}

TEST_F(WorldMapSceneTest, AStageEndedBeforeItsPlayOffersAnEmptyRecording) {
  WriteSlot1(FlowFixture());
  map->Start(0);
  // Five updates with play begun in the first, so the offer carries a recording that is not empty.
  gStage = {5, 0, 0, 0, true};
  Tap({kKeyZ});
  ASSERT_TRUE(UntilIdle());
  EXPECT_GT(offeredRecording, 0u);
  // plays false and a single update: the stage ends before its play begins, yet the replay is
  // still offered, with 0 bytes.
  gStage = {1, 0, 0, 0, false};
  Tap({kKeyZ});
  ASSERT_TRUE(UntilIdle());
  EXPECT_EQ(0u, offeredRecording);
}

TEST_F(WorldMapSceneTest, AStageWithNothingToPlayIsToldAndAsksNoReplayQuestion) {
  WriteSlot1(FlowFixture());
  // The cell's folder lists a file, but no map can be read from it.
  folder.Write("Data\\Area\\Area0000\\a.dat", std::string("QDVM\x05"));
  map->realStages = true;
  map->Start(0);
  const char* thrown = nullptr;
  // The stage's error comes out of Frame as a thrown const char*, which ends the loop of frames at
  // the first throw.
  try {
    Tap({kKeyZ});
    for (int i = 0; i < 10; ++i) Frame();
  } catch (const char* text) {
    thrown = text;
  }
  ASSERT_EQ(std::vector<int>{0}, map->stagesMade);
  EXPECT_STREQ("Stage error", thrown);
  ASSERT_EQ(1u, HeadlessMessages::Shown().size());
  EXPECT_EQ("Data\\Area\\Area0000に読めるマップがありません", HeadlessMessages::Shown()[0].text);
  EXPECT_EQ("Stage error", HeadlessMessages::Shown()[0].caption);
  // After the error the map is still in kInStage and has made no save screen.
  EXPECT_EQ(WorldMapScene::kInStage, map->state);
  EXPECT_FALSE(map->saveScreen);
}

TEST_F(WorldMapSceneTest, AFailedSaveIsToldUntilTheNextPressAndTheNextClearWritesAgain) {
  WriteSlot1(FlowFixture());
  const std::vector<std::uint8_t> before = Slot1();
  map->Start(0);
  // The old file stays whole while the folder cannot take a new one: a
  // temporary file of the writer's name is a folder here.
  folder.MakeFolder(std::string(kSlot1) + ".tmp");
  // A clear with a new best score, so the map tries to write the save.
  gStage = {2, 1, 900, 0, true};
  ClearSounds();
  Tap({kKeyZ});
  UntilIdle();
  EXPECT_EQ((std::vector<std::string>{"play Sound\\OK.wav once", "play Sound\\cancel.wav once"}), Sounds());
  // OK.wav for the press and cancel.wav for the write that failed; the note stays up and the old
  // file is unchanged.
  EXPECT_TRUE(map->ShowsSaveFailedNote());
  EXPECT_EQ(before, Slot1());
  Device().BeginScene();
  map->Draw();
  const std::size_t withNote = Device().Draws().size();
  // Any press clears the note, and the next Draw has fewer draw calls than it had with the note
  // up.
  Tap({kKeyUp});
  EXPECT_FALSE(map->ShowsSaveFailedNote());
  Device().BeginScene();
  map->Draw();
  EXPECT_LT(Device().Draws().size(), withNote);

  // With the blocking folder gone, the next clear's write succeeds.
  std::filesystem::remove(folder / (std::string("SaveData/SaveFile1.sv.tmp")));
  Tap({kKeyDown});
  Tap({kKeyZ});
  UntilIdle();
  EXPECT_NE(before, Slot1());
  EXPECT_FALSE(map->ShowsSaveFailedNote());
}

TEST_F(WorldMapSceneTest, ASlotFileThatDoesNotLoadIsKeptAsBadBeforeTheFirstSave) {
  MakeSaveFolder();
  folder.Write(kSlot1, std::string("not a save file"));
  map->Start(0);
  // A slot file that does not load counts as no save: the opening stage is made at once.
  ASSERT_EQ(std::vector<int>{99}, map->stagesMade);
  EXPECT_EQ(BytesOf("not a save file"), Slot1());  // untouched by a failed stage
  // The opening stage fails; a failed stage writes nothing, so the bad file is left as it was.
  gStage = {2, 0, 0, 0, true};
  UntilIdle();
  EXPECT_EQ(BytesOf("not a save file"), Slot1());
  gStage = {2, 1, 10, 0, true};
  Tap({kKeyZ});
  UntilIdle();
  // The first clear keeps the unreadable file under the .bad name and writes a real save in its
  // place, which the next map loads.
  EXPECT_EQ(BytesOf("not a save file"), folder.Read("SaveData\\SaveFile1.sv.bad"));
  map = std::make_unique<ScriptedMap>();
  map->Start(0);
  EXPECT_TRUE(map->stagesMade.empty());
  EXPECT_EQ(10u, map->areas[0].Cell(0, 0).highScore.Get());
}

TEST_F(WorldMapSceneTest, TheInfoPanelIsDrawnWhileItsButtonIsHeldAndCancelLeaves) {
  WriteSlot1(FlowFixture());
  map->Start(0);
  // True when any draw call's first vertex has the info panel's colour.
  auto drawsStrip = [this] {
    Device().BeginScene();
    map->Draw();
    for (const DrawCall& call : Device().Draws())
      if (Device().VerticesOf(call)[0].colour == 0x77000000u) return true;
    return false;
  };
  EXPECT_FALSE(drawsStrip());
  HeadlessInputDevices::Current()->SetKey(kKeyRightControl, true);
  Frame();
  EXPECT_TRUE(drawsStrip());
  HeadlessInputDevices::Current()->SetKey(kKeyRightControl, false);
  Frame();
  EXPECT_FALSE(drawsStrip());

  ClearSounds();
  Tap({kKeyX});
  EXPECT_EQ(std::vector<std::string>{"play Sound\\Kick.wav once"}, Sounds());
  // X, the cancel key, plays Kick.wav and puts the map into kLeaving instead of finishing at once.
  EXPECT_EQ(WorldMapScene::kLeaving, map->state);
  // Up to 60 frames for finished to become 1.
  for (int i = 0; i < 60 && map->finished == 0; ++i) Frame();
  EXPECT_EQ(1, map->finished);
}

}  // namespace
