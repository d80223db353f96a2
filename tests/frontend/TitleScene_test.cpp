/*
 * Drives the title scene frame by frame: the save slot rows, the menu, the fade out, and the
 * replay list with its sort keys. The fixture writes the title music first, so the scene has a
 * track to start and then stop. Replay files are written in the reference container format and
 * save slots through DataFile, so the scene is checked against independently built files. Helpers
 * open a new scene, run it to the menu, tap keys and read back row texts or the list order.
 */
#include "frontend/TitleScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/MusicManager.h"
#include "engine/headless/HeadlessAudio.h"
#include "tests/frontend/FrontEndFixture.h"
#include "tests/frontend/ReplayFixture.h"
#include "tests/frontend/SaveFixture.h"
#include "tools/datagen/OggTune.h"

namespace {

constexpr std::uint8_t kKeyLeft = 203;
constexpr std::uint8_t kKeyRight = 205;

class TitleSceneTest : public FrontEndTest {
 protected:
  // Without this file there is no music to play, and the fade test's IsPlaying checks would have
  // nothing to observe.
  TitleSceneTest() { folder.Write("Music\\qdvTitle.ogg", EncodeOggTune(kOggTuneRate, 5)); }

  void Open() { title = std::make_unique<TitleScene>(); }
  void Frame() {
    engine->Update();
    title->Update();
    title->Draw();
  }
  void Tap(const std::vector<std::uint8_t>& keys) {
    for (std::uint8_t key : keys) HeadlessInputDevices::Current()->SetKey(key, true);
    Frame();
    for (std::uint8_t key : keys) HeadlessInputDevices::Current()->SetKey(key, false);
    Frame();
  }
  // A new title, run through its wipe to the menu.
  void OpenToMenu() {
    Open();
    // The opening wipe must reach the menu within 60 frames.
    for (int i = 0; i < 60 && title->state != TitleScene::kMenu; ++i) Frame();
    ASSERT_EQ(TitleScene::kMenu, title->state);
  }
  void ChooseReplay() {
    // Sets the selection directly, skipping navigation, then confirms with Z.
    title->selection = TitleScene::kReplayRow;
    Tap({kKeyZ});
  }
  std::vector<std::string> RowTexts() {
    std::vector<std::string> texts;
    for (const BitmapText& row : title->rows) texts.push_back(row.Text());
    return texts;
  }
  std::string Order() {
    std::string order;
    // Each test name differs in its first letter, so one character per row is enough to show the
    // order.
    for (const Handle<ReplayListEntry>& row : title->replayRows) order += row->name.substr(0, 1);
    return order;
  }
  void WriteReplay(const std::string& path, const std::string& name, std::uint32_t score) {
    ReplayFields fields = kFixtureFields;
    fields.name = name;
    fields.score = score;
    folder.Write(path, ReplayFileBytes(fields));
  }
  // Valid replays named C, A and B (in path order), a damaged one and a
  // file of another kind.
  void WriteReplayFolder() {
    // Names C, A, B with scores 20, 30, 10, so sorting by name and sorting by score give different
    // orders.
    WriteReplay("Replay\\QDV_Replay0000.rpy", "C", 20);
    WriteReplay("Replay\\QDV_Replay0001.rpy", "A", 30);
    WriteReplay("Replay\\sub\\QDV_Replay0000.rpy", "B", 10);
    std::vector<std::uint8_t> damaged = ReplayFileBytes(kFixtureFields);
    // Flips a byte near the end of the encrypted body, so this file must fail to load and stay off
    // the list.
    damaged[damaged.size() - 3] ^= 0x55;
    folder.Write("Replay\\QDV_Replay0002.rpy", damaged);
    folder.Write("Replay\\readme.txt", "not a replay");
  }

  std::unique_ptr<TitleScene> title;
};

TEST_F(TitleSceneTest, SlotRowsSummariseTheHeadOfEachSaveFile) {
  // Areas 0 and 2 have all six specials at exactly 100, so their perfect flags are set. The row
  // shows '@' in the first and third of the eight area positions and spaces in the others.
  SaveFields complete;
  complete.total = 1234;
  for (int a : {0, 2})
    for (int c = 0; c < 3; ++c)
      for (int r = 0; r < 2; ++r) complete.cells[a][c][r].special = 100;
  const std::vector<std::uint8_t> head = SavePayloadBytes(complete);
  folder.MakeFolder("SaveData");
  // Slot 1 is missing; slot 2 is not a save file; slot 3 is whole.
  folder.Write("SaveData\\SaveFile2.sv", ContainerOf(BytesOf("QuillendorbavantSaveFilf")));
  ASSERT_TRUE(WriteSavePayload("SaveData\\SaveFile3.sv", head));
  Open();
  EXPECT_EQ(std::vector<std::string>(
                {"Kelvra 1 ...   Empty", "Kelvra 2 ...   Empty", "Kelvra 3 ...    1234  @ @     ", "Replay", "Exit"}),
            RowTexts());

  // A head cut short after the version: the fields it lacks read as 0.
  ASSERT_TRUE(WriteSavePayload("SaveData\\SaveFile1.sv", std::vector<std::uint8_t>(head.begin(), head.begin() + 29)));
  Open();
  EXPECT_EQ("Kelvra 1 ...       0          ", title->rows[0].Text());
  EXPECT_EQ(0, title->slotEmpty[0]);
}

TEST_F(TitleSceneTest, TheMenuWrapsAndCancelOnlyMovesToExit) {
  OpenToMenu();
  // Up from row 0 wraps to the Exit row, and Down from Exit wraps back to 0.
  Tap({kKeyUp});
  EXPECT_EQ(TitleScene::kExitRow, title->selection);
  Tap({kKeyDown});
  EXPECT_EQ(0, title->selection);
  Tap({kKeyDown});
  // Cancel jumps the selection to Exit but leaves the state at kMenu.
  Tap({kKeyX});
  EXPECT_EQ(TitleScene::kExitRow, title->selection);
  EXPECT_EQ(TitleScene::kMenu, title->state);
}

TEST_F(TitleSceneTest, OkWithCancelInOneFrameKeepsTheChoice) {
  OpenToMenu();
  // OK, Down and cancel held in one frame: the move and the confirm apply, and cancel does not
  // override them.
  Tap({kKeyDown, kKeyZ, kKeyX});
  EXPECT_EQ(1, title->selection);
  EXPECT_EQ(TitleScene::kLeaving, title->state);

  WriteReplayFolder();
  OpenToMenu();
  title->selection = TitleScene::kReplayRow;
  // OK wins over cancel on the replay row as well, and again inside the list, where it starts
  // playback.
  Tap({kKeyZ, kKeyX});
  EXPECT_EQ(TitleScene::kReplayRow, title->selection);
  EXPECT_EQ(TitleScene::kReplayList, title->state);
  Tap({kKeyZ, kKeyX});
  EXPECT_EQ(TitleScene::kLeavingForPlayback, title->state);
}

TEST_F(TitleSceneTest, LeavingFadesNinetyFramesThenStopsTheMusicAndIsDone) {
  OpenToMenu();
  EXPECT_TRUE(gMusicManager->IsPlaying());
  // Z is released after one frame, and the fade that follows counts from the next frame.
  HeadlessInputDevices::Current()->SetKey(kKeyZ, true);
  Frame();
  HeadlessInputDevices::Current()->SetKey(kKeyZ, false);
  ASSERT_EQ(TitleScene::kLeaving, title->state);
  int frames = 0;
  while (title->done == 0 && frames < 200) {
    Frame();
    ++frames;
  }
  // The fade lasts 90 frames; one extra frame is allowed for where done is raised.
  EXPECT_GE(frames, 90);
  EXPECT_LE(frames, 91);
  EXPECT_EQ(0, title->selection);
  EXPECT_FALSE(gMusicManager->IsPlaying());
}

TEST_F(TitleSceneTest, TheListShowsEveryValidReplayIncludingSubFoldersSortedByName) {
  WriteReplayFolder();
  OpenToMenu();
  ChooseReplay();
  ASSERT_EQ(TitleScene::kReplayList, title->state);
  EXPECT_EQ("ABC", Order());
  // Sorted by name, so replay 0001 (named A) comes first even though 0000 comes first by path.
  EXPECT_EQ("Replay\\QDV_Replay0001.rpy", title->GetSelectedReplayPath());
  EXPECT_EQ("Replay\\sub\\QDV_Replay0000.rpy", title->replayRows[1]->path);
  // Built from the fixture's fields: area 2, column 5, row 1 gives 2-2-6, with score 10 and
  // special 50.
  EXPECT_EQ("B           2006/03/09  2-2-6        10      50", title->replayRows[1]->Line());
  // Three presses from row 0 stop on row 2, the last of three, so the list cursor does not wrap.
  for (int i = 0; i < 3; ++i) Tap({kKeyDown});
  EXPECT_EQ(2, title->listRow);
  EXPECT_EQ("Replay\\QDV_Replay0000.rpy", title->GetSelectedReplayPath());
}

TEST_F(TitleSceneTest, LeftAndRightChangeTheKeyWithinItsRangeAndKeepTheRow) {
  WriteReplayFolder();
  OpenToMenu();
  ChooseReplay();
  Tap({kKeyDown});
  // The key stays within 0 to 4 and does not wrap at either end.
  Tap({kKeyLeft});  // already key 0
  EXPECT_EQ(0, title->sortKey);
  for (int key = 1; key <= 3; ++key) Tap({kKeyRight});
  EXPECT_EQ(3, title->sortKey);
  // Re-sorted on each key change, while the cursor stays on row 1.
  EXPECT_EQ("BCA", Order());  // by score: 10, 20, 30
  EXPECT_EQ(1, title->listRow);
  // Left and Right in one frame leave the key where it was.
  Tap({kKeyLeft, kKeyRight});
  EXPECT_EQ(3, title->sortKey);
  Tap({kKeyRight});
  EXPECT_EQ(4, title->sortKey);
  // The rows are reordered by hand, so a re-sort would be visible. ACB afterwards proves no sort
  // ran.
  std::swap(title->replayRows[0], title->replayRows[2]);
  Tap({kKeyRight});  // a fifth press: no key change, no sort
  EXPECT_EQ(4, title->sortKey);
  EXPECT_EQ("ACB", Order());

  // Leaving the list resets the key and the row, and reopening it sorts by name again.
  Tap({kKeyX});  // back to the menu, and the list again: key 0, row 0
  EXPECT_EQ(TitleScene::kMenu, title->state);
  Tap({kKeyZ});
  EXPECT_EQ(TitleScene::kReplayList, title->state);
  EXPECT_EQ(0, title->sortKey);
  EXPECT_EQ(0, title->listRow);
  EXPECT_EQ("ABC", Order());
}

TEST_F(TitleSceneTest, WithoutAValidReplayTheNoticeIsLeftOnlyByOk) {
  // The folder is kept after the first pass, so the second pass has a Replay folder that holds
  // only a non-replay file.
  for (bool withFolder : {false, true}) {
    if (withFolder) folder.Write("Replay\\readme.txt", "not a replay");
    OpenToMenu();
    ChooseReplay();
    EXPECT_EQ(TitleScene::kNoReplay, title->state) << withFolder;
    // Cancel is ignored here, and only OK leaves the notice.
    Tap({kKeyX});
    EXPECT_EQ(TitleScene::kNoReplay, title->state) << withFolder;
    Tap({kKeyZ});
    EXPECT_EQ(TitleScene::kMenu, title->state) << withFolder;
    EXPECT_EQ(TitleScene::kReplayRow, title->selection) << withFolder;
  }
}

}  // namespace
