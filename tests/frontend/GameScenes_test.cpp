#include "frontend/GameScenes.h"

#include <gtest/gtest.h>

#include "engine/TaskManager.h"
#include "tests/frontend/FrontEndFixture.h"
#include "tests/frontend/SaveFixture.h"

namespace {

using Game = GameScene<FrontEndScenes>;

class GameScenesTest : public FrontEndTest {
 protected:
  GameScenesTest() : game(gTaskManager->Add(new Game)) {}

  // Updates until the switch shows the scene, at most limit times.
  void UpdateUntil(int scene, int limit = 400) {
    for (int i = 0; i < limit && game->scene != scene; ++i) engine->Update();
    ASSERT_EQ(scene, game->scene);
  }
  // From the logo to the title's menu, skipping the logo with OK.
  void ReachTitleMenu() {
    engine->Update();  // the logo is made
    Press(kKeyZ);
    UpdateUntil(Game::kTitle);
    engine->Update(45);  // the title is made and its wipe runs
  }

  Handle<Game> game;
};

// A stage of one cell, the player's start: "QDVM", 1 x 1, scene kind 0, no
// music, then the cell (no block, object code 16).
void WriteOneCellStage(BaseFolder& folder, const std::string& stageFolder) {
  folder.Write(stageFolder + "\\a.dat", std::string("QDVM\x01\x00\x01\x00\x00\xFF\x00\x10", 12));
}

TEST_F(GameScenesTest, AReplayChosenOnTheTitlePlaysItsStageAndReturns) {
  WriteOneCellStage(folder, "Data\\Area\\Area1023");
  folder.MakeFolder("Replay");
  ReplayFile replay(ReplayFile::kWrite);
  replay.playerName = "AB";
  replay.area = 1;
  replay.column = 2;
  replay.row = 3;
  const std::uint8_t frames[] = {0x02, 0x00, 0x02, 0x00};
  replay.SetInputs(ByteBuffer::CopyOf(frames, sizeof frames));
  ASSERT_TRUE(replay.Save(ReplayFilePath(0)));

  ReachTitleMenu();
  Press(kKeyUp);
  Press(kKeyUp);  // Exit, then Replay
  Press(kKeyZ);   // the list, with its one row
  Press(kKeyZ);
  UpdateUntil(Game::kReplay, 120);
  EXPECT_EQ(ReplayFilePath(0), game->replayPath);
  engine->Update();  // the stage is built
  ASSERT_FALSE(game->replayStage.IsEmpty());
  EXPECT_EQ(1023, game->replayStage->stageId);
  EXPECT_EQ(1, game->replayStage->gameState.replayPlayback);
  engine->Update();
  EXPECT_EQ(StageScene::kIntro, game->replayStage->state);
  Press(kKeyX);  // stops the playback
  EXPECT_EQ(Game::kTitle, game->scene);
  EXPECT_TRUE(game->replayStage.IsEmpty());
}

TEST_F(GameScenesTest, ASaveSlotOpensTheWorldMapAndExitEndsTheGame) {
  folder.MakeFolder("SaveData");
  ASSERT_TRUE(WriteSavePayload("SaveData\\SaveFile2.sv", SavePayloadBytes(SaveFields())));
  ReachTitleMenu();
  Press(kKeyDown);
  Press(kKeyZ);
  UpdateUntil(Game::kWorldMap, 120);
  EXPECT_EQ(1, game->titleResult);
  engine->Update();  // the map is made from the slot's save
  for (int i = 0; i < 100 && game->map->state != WorldMapScene::kIdle; ++i) engine->Update();
  ASSERT_EQ(WorldMapScene::kIdle, game->map->state);
  Press(kKeyX);  // the map fades out and is left
  UpdateUntil(Game::kTitle, 60);
  engine->Update(45);
  Press(kKeyX);  // cancel moves to Exit
  Press(kKeyZ);
  for (int i = 0; i < 120 && !game->IsDead(); ++i) engine->Update();
  EXPECT_TRUE(game->IsDead());
  EXPECT_EQ(PumpResult::kQuit, engine->Window().PumpMessage());
}

}  // namespace
