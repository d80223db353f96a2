// How blocks answer hits: bounces, bricks and their debris, power blocks,
// bomb and bomb-timer blocks, bolts.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "actors/BroomItem.h"
#include "actors/MeatItem.h"
#include "actors/OrbItem.h"
#include "actors/WhiteKedama.h"
#include "stage/BlockDebris.h"
#include "stage/BoltBlock.h"
#include "stage/BombBlocks.h"
#include "stage/BounceBlocks.h"
#include "stage/PowerBlock.h"
#include "tests/support/stage/StageFixture.h"

namespace {

// A box standing in the cell (column, row), falling.
int CollideInCell(Block& block, int column, int row) {
  return block.Collide(column + 0.2f, row + 0.9f, column + 0.8f, row + 0.1f, 0.0f, -0.1f);
}

TEST(Bounce, BumpedForFifteenUpdatesAndDrawnBowed) {
  EngineStage stage;
  auto* block = static_cast<BounceBlock*>(stage.Place(3, 2, 2));
  EXPECT_TRUE(block->HitFromBelow());
  EXPECT_EQ(stage.DrawFrame().at(0).kind, DrawCall::Kind::kGrid);
  // Upright: the picture's bottom row bulges 16 pixels at the middle.
  EXPECT_FLOAT_EQ(block->bounce.grid->Point(0, 8).y, 64.0f + 16.0f);
  EXPECT_FLOAT_EQ(block->bounce.grid->Point(1, 8).y, 96.0f + 16.0f);
  for (int i = 0; i < 15; ++i) {
    stage.UpdateTiles();
    EXPECT_EQ(block->bumped, 1) << i;
  }
  stage.UpdateTiles();
  EXPECT_EQ(block->bumped, 0);
  EXPECT_EQ(stage.DrawFrame().at(0).kind, DrawCall::Kind::kQuad);
}

TEST(Bricks, HeadHitBreaksOnceAndStaysSolidUntilRemoved) {
  EngineStage stage;
  Block* brick = stage.Place(1, 3, 4);
  EXPECT_TRUE(brick->HitFromBelow());
  EXPECT_EQ(stage.state->score, 10);
  EXPECT_EQ(stage.Plays("Sound\\blockbreak.wav"), 1);
  EXPECT_EQ(stage.state->CurrentArea()->effects.UpdateCount(), 1u);
  EXPECT_TRUE(stage.DrawFrame().empty());  // invisible at once

  EXPECT_FALSE(brick->HitFromBelow());  // a second head hit passes
  EXPECT_EQ(brick->HipDropHit(), 1);    // and so does a hip drop, without a second break
  brick->FrontHit();
  EXPECT_EQ(stage.state->score, 10);
  EXPECT_EQ(stage.Plays("Sound\\blockbreak.wav"), 1);
  EXPECT_EQ(stage.state->CurrentArea()->effects.UpdateCount(), 1u);
}

TEST(Bricks, BrokenBrickStaysSolidForFifteenUpdates) {
  EngineStage stage;
  Block* brick = stage.Place(4, 3, 4);
  brick->HitFromBelow();
  stage.UpdateTiles(15);
  ASSERT_EQ(CellBlock(*stage.state, 3, 4), brick);
  EXPECT_EQ(CollideInCell(*brick, 3, 4), kSideTop);
  stage.UpdateTiles();
  EXPECT_EQ(CellBlock(*stage.state, 3, 4), nullptr);
}

TEST(Bricks, HipDropAndBroomStrikeBreakAtOnce) {
  EngineStage stage;
  Block* dropped = stage.Place(1, 3, 4);
  Block* struck = stage.Place(1, 5, 4);
  EXPECT_EQ(dropped->HipDropHit(), 1);
  struck->FrontHit();
  EXPECT_FALSE(dropped->HitFromBelow());  // broken already: no second break
  EXPECT_EQ(stage.state->score, 20);
  EXPECT_EQ(stage.state->CurrentArea()->effects.UpdateCount(), 2u);
  stage.UpdateTiles();
  EXPECT_EQ(CellBlock(*stage.state, 3, 4), nullptr);
  EXPECT_EQ(CellBlock(*stage.state, 5, 4), nullptr);
}

TEST(Bricks, DebrisFallsOutOfTheViewWithTheStage) {
  EngineStage stage;
  Handle<Camera> camera(new Camera);
  BlockDebris still;
  still.Init(3.0f, 4.0f, camera);
  BlockDebris scrolled;
  scrolled.Init(3.0f, 4.0f, camera);
  still.Update();
  camera->viewX = 1.0f;
  scrolled.Update();
  for (int piece = 0; piece < 4; ++piece)
    EXPECT_FLOAT_EQ(scrolled.fragments[piece].body.working.cornerX[0],
                    still.fragments[piece].body.working.cornerX[0] - 32.0f);
  int frames = 1;
  while (!still.IsDead() && frames < 200) {
    still.Update();
    ++frames;
  }
  EXPECT_TRUE(still.IsDead());
  EXPECT_GT(frames, 20);  // thrown up before it falls
}

TEST(PowerBlocks, EachKindPopsItsPrizeOnce) {
  struct Case {
    int code;
    int form;
    const char* prize;  // "broom", "orb", "meat", "kedama" or ""
  };
  const Case cases[] = {{16, 0, ""},       {32, 0, "broom"}, {48, 0, "orb"}, {64, 0, "meat"},
                        {80, 0, "kedama"}, {96, 0, ""},      {96, 3, "meat"}};
  // Where each item's Init puts it: the broom inside the block at (3, 4),
  // the others on top of it.
  const auto placed = [](ItemBase* item) -> std::pair<float, float> {
    if (auto* broom = dynamic_cast<BroomItem*>(item)) return {broom->x, broom->y};
    if (auto* orb = dynamic_cast<OrbItem*>(item)) return {orb->x, orb->y};
    auto* meat = dynamic_cast<MeatItem*>(item);
    return {meat->x, meat->y};
  };
  for (const Case& c : cases) {
    EngineStage stage;
    stage.state->player.form = c.form;
    auto* block = static_cast<PowerBlock*>(stage.Place(static_cast<std::uint8_t>(c.code), 3, 4));
    AreaMap& map = *stage.state->CurrentArea();
    EXPECT_TRUE(block->HitFromBelow()) << c.code;
    EXPECT_EQ(block->bumped, 1);
    EXPECT_EQ(block->hasItem, 0);
    std::string prize;
    if (!map.items.empty()) {
      ItemBase* item = map.items.front().Get();
      prize = dynamic_cast<BroomItem*>(item) ? "broom" : dynamic_cast<OrbItem*>(item) ? "orb" : "meat";
      EXPECT_EQ(placed(item), std::make_pair(3.0f, prize == "broom" ? 4.0f : 5.0f));
      EXPECT_EQ(item->player, &stage.state->player);
    }
    if (!map.actors.empty()) {
      auto* kedama = dynamic_cast<WhiteKedama*>(map.actors.front().Get());
      ASSERT_NE(kedama, nullptr);
      prize = "kedama";
      EXPECT_EQ(kedama->x, 3);
      EXPECT_EQ(kedama->y, 5);
      EXPECT_EQ(kedama->vy, 0.25f);
      EXPECT_EQ(kedama->spawned, 1);
      EXPECT_EQ(kedama->areaMap, &map);
      EXPECT_TRUE(kedama->self.IsAlive());
    }
    EXPECT_EQ(prize, c.prize) << c.code;

    // Spent: it bounces and pops, and gives nothing more until a reset.
    block->HitFromBelow();
    EXPECT_EQ(map.items.size() + map.actors.size(), prize.empty() ? 0u : 1u);
    EXPECT_EQ(stage.Plays("Sound\\ItemPop.wav"), 2);
    block->Reset();
    stage.state->player.form = 3;
    block->HitFromBelow();
    EXPECT_EQ(block->hasItem, 0);
  }
}

TEST(PowerBlocks, BroomStrikePopsAndHipDropLands) {
  EngineStage stage;
  auto* struck = static_cast<PowerBlock*>(stage.Place(48, 3, 4));
  auto* dropped = static_cast<PowerBlock*>(stage.Place(48, 6, 4));
  struck->FrontHit();
  EXPECT_EQ(stage.state->CurrentArea()->items.size(), 1u);
  EXPECT_EQ(struck->bounce.frames, 15);
  EXPECT_EQ(dropped->HipDropHit(), 2);
  EXPECT_EQ(dropped->hasItem, 1);
  // Upside down while it bounces: the picture's bottom row on the top edge.
  stage.DrawFrame();
  EXPECT_FLOAT_EQ(struck->bounce.grid->Point(0, 8).y, 160.0f + 16.0f);
}

TEST(BombTimer, CountsDownSixHundredFrames) {
  EngineStage stage;
  BombTimer& timer = stage.state->bombTimer;
  EXPECT_EQ(timer.stopped, 1);
  timer.Start();
  EXPECT_EQ(timer.Seconds(), 9);
  EXPECT_EQ(stage.Plays("Sound\\Bomb.wav"), 1);
  for (int i = 0; i < 599; ++i) timer.Update();
  EXPECT_EQ(timer.counter, 0);
  EXPECT_EQ(timer.stopped, 0);
  timer.Update();
  EXPECT_EQ(timer.counter, 0);
  EXPECT_EQ(timer.stopped, 1);
}

TEST(BombBlocks, ArmedBlockStartsTheTimerOnce) {
  EngineStage stage;
  auto* hit = static_cast<BombBlock*>(stage.Place(112, 2, 4));
  auto* struck = static_cast<BombBlock*>(stage.Place(112, 6, 4));
  EXPECT_TRUE(hit->HitFromBelow());
  EXPECT_EQ(stage.state->bombTimer.stopped, 0);
  for (int i = 0; i < 10; ++i) stage.state->bombTimer.Update();
  EXPECT_TRUE(hit->HitFromBelow());  // used: only the bounce
  EXPECT_EQ(stage.state->bombTimer.counter, 589);
  EXPECT_EQ(stage.Plays("Sound\\Bomb.wav"), 1);

  stage.state->bombTimer.stopped = 1;
  struck->FrontHit();  // a broom strike: no bounce
  EXPECT_EQ(struck->bumped, 0);
  EXPECT_EQ(stage.state->bombTimer.counter, 599);
  struck->Reset();
  EXPECT_EQ(struck->armed, 1);
}

TEST(BombBlocks, TimerBlocksSwapFormsWhileTheTimerRuns) {
  EngineStage stage;
  Block* idleSolid = stage.Place(81, 5, 4);
  Block* countingSolid = stage.Place(97, 6, 4);
  // Before any update the inner blocks already know their cells.
  EXPECT_EQ(CollideInCell(*idleSolid, 5, 4), kSideTop);
  EXPECT_EQ(CollideInCell(*countingSolid, 6, 4), kSideNone);
  stage.UpdateTiles();

  stage.state->bombTimer.Start();
  stage.UpdateTiles();
  // Collisions follow the new form at once; the fields one frame later.
  EXPECT_EQ(CollideInCell(*idleSolid, 5, 4), kSideNone);
  EXPECT_EQ(CollideInCell(*countingSolid, 6, 4), kSideTop);
  EXPECT_EQ(idleSolid->solidity, 1);
  EXPECT_EQ(countingSolid->solidity, 0);
  stage.UpdateTiles();
  EXPECT_EQ(idleSolid->solidity, 0);
  EXPECT_EQ(countingSolid->solidity, 1);
  EXPECT_TRUE(countingSolid->HitFromBelow());  // the counting form bounces
  stage.UpdateTiles();
  EXPECT_EQ(countingSolid->bumped, 1);

  // The digits drawn over the timer blocks: the counting block's text, and
  // the colours of every glyph quad (the idle-solid block's are faded).
  auto digits = [](Block* block) -> BitmapText& { return static_cast<BombTimerBlock*>(block)->digits; };
  auto glyphColours = [&stage]() {
    std::set<std::uint32_t> colours;
    for (const DrawCall& call : stage.DrawFrame())
      if (HeadlessRenderDevice::TextureOf(call) == "Img\\char.png")
        colours.insert(stage.engine->Device().VerticesOf(call)->colour);
    return colours;
  };
  std::vector<std::string> shown;
  for (int frame = 0; frame < 600; ++frame) {
    stage.state->bombTimer.Update();
    stage.UpdateTiles();
    const std::set<std::uint32_t> colours = glyphColours();
    if (frame == 100) {
      EXPECT_EQ(colours, (std::set<std::uint32_t>{0x7FFFFFFFu, 0xFFFFFFFFu}));
    }
    if (!colours.empty() && (shown.empty() || shown.back() != digits(countingSolid).Text()))
      shown.push_back(digits(countingSolid).Text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1"}));
  // Run out: both back to their idle forms.
  EXPECT_EQ(stage.state->bombTimer.stopped, 1);
  EXPECT_EQ(CollideInCell(*idleSolid, 5, 4), kSideTop);
  EXPECT_EQ(CollideInCell(*countingSolid, 6, 4), kSideNone);

  stage.state->bombTimer.Start();
  stage.UpdateTiles();
  countingSolid->Reset();
  EXPECT_EQ(CollideInCell(*countingSolid, 6, 4), kSideNone);
}

TEST(Bolts, CountedBoltIsDrivenThroughThreeFrames) {
  EngineStage stage;
  gBoltCount = 0;
  stage.Place(103, 4, 4);
  for (int row = 1; row <= 3; ++row) stage.Place(47, 4, row);
  stage.Place(129, 4, 0);
  EXPECT_EQ(gBoltCount, 3);

  for (int drive = 1; drive <= 3; ++drive) {
    const int row = 5 - drive;
    auto* bolt = dynamic_cast<CountedBoltBlock*>(CellBlock(*stage.state, 4, row));
    ASSERT_NE(bolt, nullptr) << drive;
    EXPECT_EQ(bolt->HipDropHit(), 1);
    EXPECT_EQ(gBoltCount, 3 - drive);
    EXPECT_EQ(CellBlock(*stage.state, 4, row - 1), nullptr);  // the frame is gone
    EXPECT_EQ(CollideInCell(*bolt, 4, row), kSideNone);       // the player sinks with it
    EXPECT_EQ(bolt->HipDropHit(), 2);                         // a drop on it lands
    // The removed frame and the sliding bolt, over the frames left and the floor.
    EXPECT_EQ(stage.DrawFrame().size(), static_cast<size_t>(2 + (3 - drive) + 1));
    stage.UpdateTiles(3);
    EXPECT_EQ(CellBlock(*stage.state, 4, row - 1), nullptr);
    stage.UpdateTiles();
    EXPECT_NE(CellBlock(*stage.state, 4, row - 1), nullptr);
    stage.UpdateTiles();
    EXPECT_EQ(CellBlock(*stage.state, 4, row), nullptr);
  }
  // Over an ordinary block: the bolt only turns.
  auto* bolt = dynamic_cast<BoltBlock*>(CellBlock(*stage.state, 4, 1));
  ASSERT_NE(bolt, nullptr);
  const int shown = bolt->shown.Index();
  EXPECT_EQ(bolt->HipDropHit(), 2);
  EXPECT_EQ(bolt->shown.Index(), (shown + 1) % 4);
  EXPECT_EQ(gBoltCount, 0);
  EXPECT_NE(CellBlock(*stage.state, 4, 0), nullptr);
}

TEST(Bolts, BoltInTheBottomRowVanishes) {
  EngineStage stage;
  Block* bolt = stage.Place(46, 7, 0);
  EXPECT_EQ(bolt->HipDropHit(), 1);
  stage.UpdateTiles(4);
  EXPECT_EQ(bolt->destroyed, 1);
  stage.UpdateTiles();
  EXPECT_EQ(CellBlock(*stage.state, 7, 0), nullptr);
}

}  // namespace
