// Loading a stage folder into the GameState's maps.
#include <gtest/gtest.h>

#include "bosses/PyrellArena.h"
#include "bosses/PyrellBoss.h"
#include "engine/ArchiveTable.h"
#include "engine/DatArchiveWriter.h"
#include "engine/MusicManager.h"
#include "stage/BoltBlock.h"
#include "stage/BounceBlocks.h"
#include "stage/EternalBackground.h"
#include "stage/ForestBackground.h"
#include "tests/support/stage/StageFixture.h"
#include "tools/datagen/OggTune.h"
#include "tools/maptool/StageText.h"
#include "tools/maptool/StageWriter.h"

namespace {

// Writes a map described by its grid into the stage folder of stageId.
void WriteMap(EngineStage& stage, const std::string& folder, const std::string& name, const std::string& text) {
  // Only the first map in the text is encoded, and the file name is also the name passed to
  // ParseStageText.
  StageDescription parsed = ParseStageText(text, name);
  stage.folder.Write(folder + "\\" + name, EncodeMap(parsed.maps.at(0)));
}

// The first number is the block code that BlockAt reports, so B gives code 1. The second number,
// where present, is the object code the factory takes: 112 makes a StarItem, 16 the player start,
// and 72, 124 and 127 pipe exits.
const char* const kLegend =
    "cell S 0 16\n"   // player start
    "cell * 0 112\n"  // star
    "cell x 0 72\n"   // exit of link 1
    "cell X 0 127\n"  // exit of link 16, in a ceiling
    "cell Y 0 124\n"  // exit of link 4, in a ceiling
    "cell B 1\n"      // brick
    "cell T 103\n";   // counted bolt

TEST(AreaLoader, MapsInPathOrderWithTheirCellsAndObjects) {
  EngineStage stage;
  const std::string folder = "Data\\Area\\Area0099";
  // Grid rows run from top to bottom and the last row is row 0. In map a, B sits at column 2 row 0
  // and the star at column 2 row 1.
  WriteMap(stage, folder, "a.dat", std::string(kLegend) + "map a\nscene 97\nmusic 16\ngrid\n.x*\nS.B\nend\n");
  WriteMap(stage, folder, "b.dat", std::string(kLegend) + "map b\nscene 200\nmusic 99\ngrid\nXY\n.S\nend\n");
  // c.dat holds bytes that do not form a map, so only a, b and d give maps.
  stage.folder.Write(folder + "\\c.dat", std::string("QDVM\x05\x00\x05\x00\x00\x00short", 15));
  WriteMap(stage, folder, "d.dat", std::string(kLegend) + "map d\nscene 0\ngrid\n.\nend\n");
  // time.tim is one of the five listed paths but holds no map.
  stage.folder.Write(folder + "\\time.tim", "300;\r\n");
  // The tune for music 16 exists so the load can preload it.
  stage.folder.Write("Music\\qdvForest.ogg", EncodeOggTune(kOggTuneRate / 4, 1));
  GameState& state = *stage.state;
  // The load must zero each of these nonzero values.
  state.deathFlag = 1;
  state.goalFlag = 1;
  state.warpRequest = 3;
  state.score = 500;

  ASSERT_EQ(state.LoadArea(99), AreaLoadResult::kLoaded);
  // Five listed paths, three of them maps: records 3 and 4 stay empty.
  ASSERT_EQ(state.areas.Size(), 5u);
  EXPECT_EQ(state.areas[0].width, 3);
  EXPECT_EQ(state.areas[1].width, 2);
  EXPECT_EQ(state.areas[2].width, 1);
  EXPECT_EQ(state.areas[3].width, 0);
  EXPECT_EQ(state.areas[4].width, 0);

  AreaMap& a = state.areas[0];
  EXPECT_NE(dynamic_cast<BreakBlock*>(a.BlockAt(2, 0)), nullptr);
  EXPECT_EQ(a.BlockAt(2, 0)->code, 1);
  EXPECT_EQ(a.BlockAt(2, 0)->column, 2);
  EXPECT_EQ(a.BlockAt(2, 0)->row, 0);
  // The player start is an object, not a block, so its cell has no block.
  EXPECT_EQ(a.BlockAt(0, 0), nullptr);
  // Scene kind 97: the Eternal corridor, scrolling by itself.
  ASSERT_NE(dynamic_cast<EternalBackground*>(a.background.background.Get()), nullptr);
  // With step 10 and no camera, the background scrolls by its own counter.
  EXPECT_EQ(a.background.step, 10);
  EXPECT_FALSE(a.background.background->camera);
  EXPECT_EQ(a.musicPath, "Music\\qdvForest.ogg");
  EXPECT_NE(gMusicManager->CachedTrack("Music\\qdvForest.ogg"), nullptr);  // preloaded
  AreaMap& b = state.areas[1];
  EXPECT_FALSE(b.background.background);  // scene kind 200 has none
  EXPECT_EQ(b.musicPath, "");
  // Scene 0 gives the forest with step 0 and the stage's camera.
  const BackgroundHolder& d = state.areas[2].background;
  ASSERT_NE(dynamic_cast<ForestBackground*>(d.background.Get()), nullptr);
  EXPECT_EQ(d.step, 0);
  EXPECT_EQ(d.background->camera.Get(), state.camera.Get());

  // The last player start read wins.
  EXPECT_EQ(state.currentArea, 1);
  EXPECT_EQ(state.restartArea, 1);
  // The start in b is at column 1 row 0, and b is read after a.
  EXPECT_EQ(state.restartX, 1u);
  EXPECT_EQ(state.restartY, 0u);
  EXPECT_EQ(state.player.left, 1.0f);
  EXPECT_EQ(state.player.bottom, 0.0f);
  struct Exit {
    int link, area, column, row, up;
  };
  // Link 1 is the x in the top row of a. Links 16 and 4 are the X and Y in the top row of b, and
  // both are up. Link 2 appears nowhere and stays all zero.
  for (const Exit& e : {Exit{1, 0, 1, 1, 0}, Exit{16, 1, 0, 1, 1}, Exit{4, 1, 1, 1, 1}, Exit{2, 0, 0, 0, 0}}) {
    EXPECT_EQ(state.pipeExits[e.link].area, e.area) << e.link;
    EXPECT_EQ(state.pipeExits[e.link].column, e.column) << e.link;
    EXPECT_EQ(state.pipeExits[e.link].row, e.row) << e.link;
    EXPECT_EQ(state.pipeExits[e.link].exitUp, e.up) << e.link;
  }
  EXPECT_EQ(state.starsInStage, 1);
  // The star's cell makes an actor, placed in its map.
  ASSERT_EQ(a.actors.size(), 1u);
  Actor& star = *a.actors.front();
  EXPECT_EQ(star.x, 2);
  EXPECT_EQ(star.y, 1);
  EXPECT_EQ(star.areaMap, &a);
  EXPECT_EQ(star.player, &state.player);
  EXPECT_EQ(star.camera.Get(), state.camera.Get());
  EXPECT_TRUE(star.self.IsAlive());

  EXPECT_EQ(state.deathFlag, 0);
  EXPECT_EQ(state.goalFlag, 0);
  EXPECT_EQ(state.warpRequest, 0);
  EXPECT_EQ(state.score, 0);
}

// Each step adds a file to the same folder. No files gives kNoMap, and a lone time.tim still gives
// kNoMap. A map without S gives kNoPlayerStart, and a second map with S loads.
TEST(AreaLoader, StageWithoutMapOrPlayerStartIsReported) {
  EngineStage stage;
  EXPECT_EQ(stage.state->LoadArea(1023), AreaLoadResult::kNoMap);
  stage.folder.Write("Data\\Area\\Area1023\\time.tim", "300;\r\n");
  EXPECT_EQ(stage.state->LoadArea(1023), AreaLoadResult::kNoMap);
  WriteMap(stage, "Data\\Area\\Area1023", "a.dat", std::string(kLegend) + "map a\ngrid\n..B\nend\n");
  EXPECT_EQ(stage.state->LoadArea(1023), AreaLoadResult::kNoPlayerStart);
  WriteMap(stage, "Data\\Area\\Area1023", "b.dat", std::string(kLegend) + "map b\ngrid\nS..\nend\n");
  EXPECT_EQ(stage.state->LoadArea(1023), AreaLoadResult::kLoaded);
}

TEST(AreaLoader, BoltCountStartsAfreshWithEveryLoad) {
  EngineStage stage;
  WriteMap(stage, "Data\\Area\\Area0042", "a.dat", std::string(kLegend) + "map a\ngrid\nT.T\nS..\nend\n");
  WriteMap(stage, "Data\\Area\\Area0043", "a.dat", std::string(kLegend) + "map a\ngrid\nS..\nend\n");
  // Starting from 1, loading stage 42 with its two T cells gives 6 both times, so the load
  // replaces the count rather than adding to it. Stage 43 has no bolts and gives 0.
  gBoltCount = 1;
  ASSERT_EQ(stage.state->LoadArea(42), AreaLoadResult::kLoaded);
  EXPECT_EQ(gBoltCount, 6);
  ASSERT_EQ(stage.state->LoadArea(42), AreaLoadResult::kLoaded);
  EXPECT_EQ(gBoltCount, 6);
  ASSERT_EQ(stage.state->LoadArea(43), AreaLoadResult::kLoaded);
  EXPECT_EQ(gBoltCount, 0);
}

// Each stage is rebuilt from its text. Every map is then drawn 20 tiles at a time across its
// width, and the draws must cover all but at most two of its blocks.
TEST(AreaLoader, StandInStagesLoadAndEveryBlockDraws) {
  for (const char* id : {"0099", "1011"}) {
    EngineStage stage;
    StageDescription description = ParseStageText(SourceText(std::string("stage/stages/area") + id + ".txt"), id);
    WriteStage(description, stage.folder / (std::string("Data\\Area\\Area") + id));
    GameState& state = *stage.state;
    ASSERT_EQ(state.LoadArea(std::stoi(id)), AreaLoadResult::kLoaded) << id;
    for (std::uint32_t index = 0; index < description.maps.size(); ++index) {
      state.currentArea = static_cast<int>(index);
      const AreaMap& map = state.areas[index];
      int blocks = 0;
      for (int c = 0; c < map.width; ++c)
        for (int r = 0; r < map.height; ++r) blocks += map.BlockAt(c, r) != nullptr;
      size_t drawn = 0;
      for (float x = 0.0f; x < static_cast<float>(map.width); x += 20.0f) {
        state.camera->viewX = x;
        // Tiles are refreshed for each camera position before that frame is drawn.
        state.UpdateTiles();
        drawn += stage.DrawFrame().size();
      }
      EXPECT_GE(drawn, static_cast<size_t>(blocks) - 2) << id << " map " << index;  // two invisible blocks at most
    }
  }
}

}  // namespace

namespace {

TEST(AreaLoader, MapsFromTheArchiveAndLooseFilesBoth) {
  EngineStage stage;
  StageDescription description =
      ParseStageText(std::string(kLegend) + "map a\ngrid\nS.B\nend\nmap b\ngrid\n..B\nend\n", "archived");
  std::vector<DatArchiveInput> entries;
  for (const MapDescription& map : description.maps)
    entries.push_back(DatArchiveInput{"data\\area\\area0077\\" + map.name + ".dat", EncodeMap(map), false});
  stage.folder.Write("Stage.dat", BuildDatArchive(entries));
  ASSERT_EQ(MountDatArchive("Stage.dat"), 0);

  ASSERT_EQ(stage.state->LoadArea(77), AreaLoadResult::kLoaded);
  ASSERT_EQ(stage.state->areas.Size(), 2u);
  EXPECT_EQ(stage.state->areas[0].BlockAt(2, 0)->code, 1);
  EXPECT_EQ(stage.state->currentArea, 0);

  // A loose b.dat too: its path (with capitals) sorts before the archived
  // ones and is listed besides them, so b becomes two maps (both read from
  // the archive, which a lookup tries first).
  WriteMap(stage, "Data\\Area\\Area0077", "b.dat", std::string(kLegend) + "map b\ngrid\n.S.\nend\n");
  ASSERT_EQ(stage.state->LoadArea(77), AreaLoadResult::kLoaded);
  ASSERT_EQ(stage.state->areas.Size(), 3u);
  // The list is now loose b, archived a, archived b, so a, which holds S, is record 1.
  EXPECT_EQ(stage.state->currentArea, 1);
  // Both b records have a block at column 2 row 0, which only the archived b holds, so both were
  // read from the archive.
  EXPECT_NE(stage.state->areas[0].BlockAt(2, 0), nullptr);
  EXPECT_NE(stage.state->areas[2].BlockAt(2, 0), nullptr);
}

// An actor's own handle is set before its place, which may append other
// actors: the rocking slab makes Pyrell in its place, and each holds itself.
TEST(AreaLoader, AnActorsSelfIsItsOwnWhenItsPlaceAppendsAnother) {
  EngineStage stage;
  // Code 232 is the rocking slab, and Pyrell is appended after it while the slab is placed.
  WriteMap(stage, "Data\\Area\\Area0044", "a.dat", std::string(kLegend) + "cell P 0 232\nmap a\ngrid\nS..P\nend\n");
  ASSERT_EQ(stage.state->LoadArea(44), AreaLoadResult::kLoaded);
  AreaMap& map = stage.state->areas[0];
  std::vector<Actor*> actors;
  map.actors.ForEach([&actors](Actor& actor) { actors.push_back(&actor); });
  ASSERT_EQ(actors.size(), 2u);
  ASSERT_NE(dynamic_cast<PyrellArena*>(actors[0]), nullptr);
  ASSERT_NE(dynamic_cast<PyrellBoss*>(actors[1]), nullptr);
  for (Actor* actor : actors) {
    Handle<Actor> self;
    // Each actor's weak self handle must resolve to that same actor.
    self.AssignFromWeak(actor->self);
    EXPECT_EQ(self.Get(), actor);
  }
}

}  // namespace
