// Stars, the mid-point flag and the goal figures, on fixture maps and in
// whole stages; and the seeds of the stage's random generators.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "actors/FallingLift.h"
#include "actors/GoalFigure.h"
#include "actors/MidpointFlag.h"
#include "actors/MovingLift.h"
#include "actors/StarItem.h"
#include "engine/Task.h"
#include "engine/TaskManager.h"
#include "tests/stage/ScriptedPad.h"
#include "tests/support/stage/StageFixture.h"
#include "tests/support/stage/StageRunner.h"

namespace {

// Actors placed on an empty map as the loader places them, run as a play
// frame runs them (updates, then contacts, then removal of finished ones).
class ActorStage : public ::testing::Test {
 protected:
  template <class T> T& Add(T* actor, int column, int row) {
    AreaMap& map = Map();
    map.actors.push_back(Handle<Actor>(actor));
    actor->areaMap = &map;
    actor->player = &Hero();
    actor->SetPosition(column, row);
    actor->self.Assign(map.actors.back());
    return *actor;
  }
  void Play() {
    Map().actors.Walk([](Actor& actor) {
      actor.Update();
      return actor.state == kActorFinished;
    });
    Map().actors.ForEach([this](Actor& actor) { actor.TouchPlayer(Hero()); });
  }
  AreaMap& Map() { return *stage.state->CurrentArea(); }
  Player& Hero() { return stage.state->player; }
  GameState& State() { return *stage.state; }

  EngineStage stage;
};

TEST_F(ActorStage, StarsAreTakenByOverlapFadeAndGo) {
  StarItem& edge = Add(new StarItem, 4, 2);    // x 4 to 5
  StarItem& first = Add(new StarItem, 6, 2);   // x 6 to 7, y 2 to 3
  StarItem& second = Add(new StarItem, 6, 3);  // y 3 to 4
  EXPECT_EQ(edge.state, kActorActive);
  Hero().SetPosition(5.0f, 2.0f);  // its left edge on the first star's right edge
  Play();
  EXPECT_EQ(State().starsCollected, 0);

  Hero().SetPosition(5.5f, 2.0f);  // x 5.5 to 6.25, y 2 to 3.75: two stars
  Play();
  EXPECT_EQ(edge.available, 1);
  EXPECT_EQ(first.available, 0);
  EXPECT_EQ(second.available, 0);
  EXPECT_EQ(State().starsCollected, 2);
  EXPECT_EQ(stage.Plays("Sound\\kozeni0.wav"), 2);

  // Taken in this update: gone in the 60th update after it.
  Hero().SetPosition(15.0f, 10.0f);
  int updates = 0;
  while (Map().actors.size() == 3u && updates < 100) {
    Play();
    ++updates;
  }
  EXPECT_EQ(updates, 60);
  EXPECT_EQ(Map().actors.size(), 1u);
}

TEST_F(ActorStage, TheFlagRecordsItsCellAndGoesWithTheNextReset) {
  MidpointFlag& flag = Add(new MidpointFlag, 7, 2);  // y 2.5 to 3.5
  State().currentArea = 0;
  Hero().SetPosition(12.0f, 2.0f);
  Play();
  EXPECT_EQ(flag.available, 1);
  const std::uint32_t red = flag.colour.argb;
  EXPECT_NE(red, MidpointFlag::kStartColour);  // its hue turns every update
  Hero().SetPosition(6.5f, 2.0f);
  Play();
  EXPECT_EQ(flag.available, 0);
  EXPECT_EQ(State().restartArea, 0);
  EXPECT_EQ(State().restartX, 7u);
  EXPECT_EQ(State().restartY, 2u);
  flag.Reset();
  EXPECT_EQ(flag.state, kActorFinished);
}

TEST_F(ActorStage, AGoalFigureSetsItsFlagAndTheGoalPosition) {
  struct Case {
    int kind;
    bool goal, otherGoal;
  };
  for (const Case& c : {Case{1, true, false}, Case{0, false, true}}) {
    State().goalFlag = State().otherGoalFlag = 0;
    State().bossClear = 1;
    GoalFigure& figure = Add(new GoalFigure(c.kind), 30, 2);
    EXPECT_FLOAT_EQ(figure.right, 30.96875f);
    Hero().SetPosition(31.0f, 2.0f);  // left edge on the figure's right edge... 30.96875 < 31
    Play();
    EXPECT_EQ(figure.visible, 1) << c.kind;
    Hero().SetPosition(30.5f, 2.0f);
    Play();
    EXPECT_EQ(figure.visible, 0) << c.kind;
    EXPECT_EQ(State().goalFlag != 0, c.goal) << c.kind;
    EXPECT_EQ(State().otherGoalFlag != 0, c.otherGoal) << c.kind;
    EXPECT_EQ(State().bossClear, 0) << c.kind;
    EXPECT_FLOAT_EQ(State().goalX, 29.5f) << c.kind;
    EXPECT_FLOAT_EQ(State().goalY, 2.0f) << c.kind;
    Map().actors.clear();
  }
}

// Draws what it is given in the main list's draw pass.
class DrawHook : public Task {
 public:
  explicit DrawHook(std::function<void()> draw) : Task(1, 2), draw_(std::move(draw)) {}
  void Draw() override { draw_(); }

 private:
  std::function<void()> draw_;
};

TEST_F(ActorStage, AGoalFigureFacesThePlayerAndAnimatesEveryTenUpdates) {
  GoalFigure& figure = Add(new GoalFigure(1), 10, 2);
  gTaskManager->Add(new DrawHook([&figure] { figure.Draw(); }));
  struct Case {
    float playerLeft;
    int updates;
    const char* picture;
    bool mirrored;
  };
  const Case cases[] = {
      {10.0f, 0, "Img\\Object\\kinokoa1.png", false},  // left edges level: not yet turned
      {10.01f, 9, "Img\\Object\\kinokoa1.png", true}, {3.0f, 10, "Img\\Object\\kinokoa2.png", false},
      {3.0f, 39, "Img\\Object\\kinokoa4.png", false}, {3.0f, 40, "Img\\Object\\kinokoa1.png", false},
  };
  for (const Case& c : cases) {
    Hero().SetPosition(c.playerLeft, 8.0f);
    figure.frameCounter = c.updates;
    const std::vector<DrawCall>& draws = stage.DrawFrame();
    ASSERT_FALSE(draws.empty());
    const DrawCall& call = draws.back();
    EXPECT_EQ(HeadlessRenderDevice::TextureOf(call), c.picture) << c.updates;
    const Vertex* corners = stage.engine->Device().VerticesOf(call);
    EXPECT_EQ(corners[0].x > corners[1].x, c.mirrored) << c.playerLeft;
  }
}

TEST(MakeRandom, SeedsFromTheCellAndThePlayState) {
  EngineStage stage;
  GameState& state = *stage.state;
  struct Case {
    const char* what;
    int a, b, stars, score, time;
    std::uint32_t seed;
  };
  const Case cases[] = {
      {"3 stars, score 1000, 120 seconds", 0, 0, 3, 1000, 120, 270u + 62u + 120u * 16777216u},
      {"no time limit: the top byte all ones", 0, 0, 0, 0, -1, 255u * 16777216u},
      {"only the low bytes of a and b", 511, 258, 0, 0, 0, 255u * 65536u + 2u},
      {"a cell", 12, 3, 1, 16, 0, 12u * 65536u + 3u + 90u + 1u},
  };
  for (const Case& c : cases) {
    state.starsCollected = c.stars;
    state.score = c.score;
    state.timeLeft = c.time;
    MersenneTwister expected(c.seed);
    const Handle<MersenneTwister> made = state.MakeRandom(c.a, c.b);
    const Handle<MersenneTwister> again = state.MakeRandom(c.a, c.b);
    for (int i = 0; i < 3; ++i) {
      const std::uint32_t next = expected.Next();
      EXPECT_EQ(made->Next(), next) << c.what;
      EXPECT_EQ(again->Next(), next) << c.what;
    }
  }
}

// Whole stages, played with a scripted pad.
class PlayedStage : public ::testing::Test {
 protected:
  void Start(int stageId, const std::string& description) {
    runner.WriteStage(stageId, description);
    pad.Reset(new ScriptedPad);
    runner.Start(stageId, pad, pad, Handle<Controller>(), 3);
    ASSERT_LT(runner.FramesUntil(StageScene::kPlay), 1000);
  }
  void Frame(PadFrame held) {
    pad->Hold(held);
    runner.Frame();
  }
  // Right held through play; once the course clear runs, its button
  // pressed afresh every other frame until it lets the stage end.
  void RightThenConfirm(int frame) {
    const bool clearing = runner.Scene().state == StageScene::kCourseClear;
    Frame(clearing ? (frame % 2 != 0 ? Buttons({kButtonJump}) : 0) : Buttons({kButtonRight}));
  }
  template <class T> T* Find() {
    T* found = nullptr;
    runner.State().CurrentArea()->actors.ForEach([&found](Actor& actor) {
      if (found == nullptr) found = dynamic_cast<T*>(&actor);
    });
    return found;
  }

  StageRunner runner;
  Handle<ScriptedPad> pad;
};

TEST_F(PlayedStage, AfterAMissThePlayerStartsOnTheFlagsCellInItsMap) {
  Start(12,
        "time 300\n"
        "cell # 129\ncell S 0 16\ncell P 0 32\n"
        "map a\nmusic 16\ngrid\n"
        "..........\n...S......\n##########\nend\n"
        "map b\nmusic 16\ngrid\n"
        "..........\n......P...\n##########\nend\n");
  // The player is carried into the second map, as a pipe would carry it.
  GameState& state = runner.State();
  state.currentArea = 1;
  runner.Hero().SetPosition(6.0f, 1.0f);
  Frame(0);
  ASSERT_NE(Find<MidpointFlag>(), nullptr);
  EXPECT_EQ(Find<MidpointFlag>()->available, 0);
  EXPECT_EQ(state.restartArea, 1);
  runner.Hero().SetPosition(2.0f, 1.0f);
  state.deathFlag = 1;
  Frame(0);
  ASSERT_EQ(runner.Scene().state, StageScene::kMiss);
  ASSERT_LT(runner.FramesUntil(StageScene::kPlay, 600), 600);
  EXPECT_EQ(state.currentArea, 1);
  EXPECT_FLOAT_EQ(runner.Hero().left, 6.0f);
  EXPECT_FLOAT_EQ(runner.Hero().bottom, 1.0f);
  Frame(0);
  EXPECT_EQ(Find<MidpointFlag>(), nullptr);
}

TEST_F(PlayedStage, EachGoalFigureEndsTheStageWithItsResult) {
  struct Case {
    int code, result;
  };
  for (const Case& c : {Case{48, 1}, Case{64, 2}}) {
    Start(13, "time 300\ncell # 129\ncell S 0 16\ncell G 0 " + std::to_string(c.code) +
                  "\nmap a\nmusic 16\ngrid\n"
                  "........................................\n"
                  "...S..........................G.........\n"
                  "########################################\n"
                  "########################################\nend\n");
    int frames = 0;
    while (runner.Scene().finished == 0 && frames < 3000) RightThenConfirm(frames++);
    EXPECT_EQ(runner.Scene().finished, 1) << c.code;
    EXPECT_EQ(runner.State().result, c.result) << c.code;
    EXPECT_FLOAT_EQ(runner.State().goalX, 29.5f) << c.code;
    EXPECT_FLOAT_EQ(runner.State().goalY, 2.0f) << c.code;
  }
}

// The stand-in stage that shows these actors: holding right from the start
// takes the stars on the way and the flag, crosses the pit on the falling
// lift, rides the vertical lift up the wall and reaches the main goal.
TEST_F(PlayedStage, HoldingRightThroughStage0011RidesBothLiftsToTheMainGoal) {
  Start(11, SourceText("stage/stages/area0011.txt"));
  EXPECT_EQ(runner.State().starsInStage, 7);
  bool rodeFalling = false;
  bool rodeMoving = false;
  int frames = 0;
  while (runner.Scene().finished == 0 && frames < 6000) {
    RightThenConfirm(frames++);
    Handle<Actor> ridden;
    ridden.AssignFromWeak(runner.Hero().ride);
    rodeFalling = rodeFalling || dynamic_cast<FallingLift*>(ridden.Get()) != nullptr;
    rodeMoving = rodeMoving || dynamic_cast<MovingLift*>(ridden.Get()) != nullptr;
    ASSERT_EQ(runner.State().lives, 3) << "a miss at frame " << frames;
  }
  EXPECT_TRUE(rodeFalling);
  EXPECT_TRUE(rodeMoving);
  EXPECT_EQ(runner.State().result, 1);
  EXPECT_EQ(runner.State().restartX, 15u);
  EXPECT_EQ(runner.State().restartY, 4u);
  EXPECT_EQ(runner.State().starsCollected, 5);  // all but the one to jump for and the two up high
}

}  // namespace
