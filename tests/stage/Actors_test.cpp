// The actor base: the shared box tests, the factory's table of object codes
// and the lists that the stage walks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "actors/CyanKedama.h"
#include "actors/FallingLift.h"
#include "actors/GoalFigure.h"
#include "actors/GreenKedama.h"
#include "actors/MidpointFlag.h"
#include "actors/MoonKedama.h"
#include "actors/MovingLift.h"
#include "actors/RedKedama.h"
#include "actors/ShooterKedama.h"
#include "actors/ShyKedama.h"
#include "actors/StarItem.h"
#include "actors/WhiteKedama.h"
#include "bosses/DuskelSceneTrigger.h"
#include "bosses/GourdleMini.h"
#include "bosses/MedrelBoss.h"
#include "bosses/OviStageTrigger.h"
#include "bosses/SceneTrigger.h"
#include "bosses/TarpoBoss.h"
#include "stage/ActorFactory.h"
#include "stage/PipeEntrance.h"
#include "stage/StageList.h"
#include "tests/support/stage/StageFixture.h"

namespace {

// Each case gives a moving box and the other box as left, top, right, bottom, with y growing
// upward, plus the speeds of both boxes. The expected side names the face of the other box that is
// reached: a box rising from below reaches its kSideBottom.
TEST(SweptBoxSide, SideFromOverlapAndRelativeSpeed) {
  struct Case {
    const char* what;
    float box[4];  // left, top, right, bottom
    float vx, vy;
    float other[4];
    float otherVx, otherVy;
    int side;
  };
  // The other box is {0, 1, 4, 0} in every case, a 4 by 1 slab on row 0. Sharing only a vertical
  // edge gives kSideNone, but resting on its top edge while falling gives kSideTop. Overlap with
  // no relative motion gives kSideUndecided.
  const Case cases[] = {
      {"falling straight onto the other", {1.0f, 2.1f, 2.0f, 0.9f}, 0.0f, -0.2f, {0, 1, 4, 0}, 0.0f, 0.0f, kSideTop},
      {"rising straight into it", {1.0f, 0.5f, 2.0f, -0.5f}, 0.0f, 0.2f, {0, 1, 4, 0}, 0.0f, 0.0f, kSideBottom},
      {"sharing only a vertical edge", {-1.0f, 0.8f, 0.0f, 0.2f}, 0.3f, 0.0f, {0, 1, 4, 0}, 0.0f, 0.0f, kSideNone},
      {"sharing only a horizontal edge", {1.0f, 2.0f, 2.0f, 1.0f}, 0.0f, -0.1f, {0, 1, 4, 0}, 0.0f, 0.0f, kSideTop},
      {"apart", {5.0f, 2.0f, 6.0f, 1.5f}, 0.0f, -0.1f, {0, 1, 4, 0}, 0.0f, 0.0f, kSideNone},
      {"moving right into it", {-0.5f, 0.8f, 0.5f, 0.2f}, 0.3f, 0.0f, {0, 1, 4, 0}, 0.0f, 0.0f, kSideLeft},
      {"moving left into it", {3.5f, 0.8f, 4.5f, 0.2f}, -0.3f, 0.0f, {0, 1, 4, 0}, 0.0f, 0.0f, kSideRight},
      {"the other runs into a resting box", {3.5f, 0.8f, 4.5f, 0.2f}, 0.0f, 0.0f, {0, 1, 4, 0}, 0.3f, 0.0f, kSideRight},
      {"both still", {1.0f, 0.8f, 2.0f, 0.2f}, 0.0f, 0.0f, {0, 1, 4, 0}, 0.0f, 0.0f, kSideUndecided},
      {"down-right, mostly down", {-0.1f, 1.2f, 0.1f, 0.9f}, 0.05f, -0.3f, {0, 1, 4, 0}, 0.0f, 0.0f, kSideTop},
      {"down-right, mostly right", {-0.2f, 0.6f, 0.1f, 0.4f}, 0.3f, -0.05f, {0, 1, 4, 0}, 0.0f, 0.0f, kSideLeft},
      {"up-right, mostly up", {-0.1f, 0.1f, 0.1f, -0.5f}, 0.05f, 0.3f, {0, 1, 4, 0}, 0.0f, 0.0f, kSideBottom},
      {"up-left, mostly left", {3.8f, 0.6f, 4.2f, 0.4f}, -0.3f, 0.05f, {0, 1, 4, 0}, 0.0f, 0.0f, kSideRight},
      {"down-left, mostly down", {3.9f, 1.2f, 4.1f, 0.9f}, -0.05f, -0.3f, {0, 1, 4, 0}, 0.0f, 0.0f, kSideTop},
  };
  // All cases share one assertion, so c.what names the case that failed.
  for (const Case& c : cases) {
    EXPECT_EQ(SweptBoxSide(c.box[0], c.box[1], c.box[2], c.box[3], c.vx, c.vy, c.other[0], c.other[1], c.other[2],
                           c.other[3], c.otherVx, c.otherVy),
              c.side)
        << c.what;
  }
}

// The camera sits at (10, 2) over a 40 by 20 map. The cases imply a view of 20 by 15 tiles,
// spanning columns 10 to 30 and rows 2 to 17.
TEST(ActorBoxTests, NearTheViewAndInsideTheArea) {
  EngineStage stage;
  stage.EmptyMap(40, 20);
  stage.state->camera->viewX = 10.0f;
  stage.state->camera->viewY = 2.0f;
  Actor actor;
  // IsInsideArea measures against this map, so the actor needs it set.
  actor.areaMap = stage.state->CurrentArea();
  struct Near {
    const char* what;
    float left, top, right, bottom, factor;
    bool near;
  };
  // A box that touches a view edge counts as near. A factor of 1.5 adds 10 tiles on the left and
  // 7.5 tiles below, which puts the lower limit at 2 − 7.5 = −5.5. So a bottom of −5.5 is near and
  // a bottom of −5.6 is not.
  const Near nears[] = {
      {"in the view", 12, 5, 13, 4, 1.0f, true},
      {"right edge on the view's left edge", 9, 5, 10, 4, 1.0f, true},
      {"left of the view", 8, 5, 9.9f, 4, 1.0f, false},
      {"left edge on the view's right edge", 30, 5, 31, 4, 1.0f, true},
      {"bottom on the view's top", 12, 18, 13, 17, 1.0f, true},
      {"tall box whose bottom is below the view", 12, 10, 13, 1.5f, 1.0f, false},
      {"widened by 1.5: 10 tiles to the side", -1, 5, 0.5f, 4, 1.5f, true},
      {"widened by 1.5: 7.5 tiles below", 12, 0, 13, -5.5f, 1.5f, true},
      {"widened by 1.5: too far below", 12, 0, 13, -5.6f, 1.5f, false},
  };
  for (const Near& c : nears) EXPECT_EQ(actor.IsNearView(c.left, c.top, c.right, c.bottom, c.factor), c.near) << c.what;

  struct Inside {
    const char* what;
    float left, top, right, bottom;
    bool allowAbove, inside;
  };
  // The map spans columns 0 to 40 and rows 0 to 20. A box touching the left or right edge from
  // outside counts as outside. allowAbove lifts only the top limit, not the sides.
  const Inside insides[] = {
      {"inside", 3, 5, 4, 4, false, true},
      {"left of the map", -2, 5, 0, 4, false, false},
      {"right of the map", 40, 5, 41, 4, false, false},
      {"below row 0", 3, 0, 4, -1, false, false},
      {"above the map", 3, 22, 4, 21, false, false},
      {"above the map, allowed", 3, 22, 4, 21, true, true},
      {"above and beside the map, allowed", 41, 22, 42, 21, true, false},
  };
  for (const Inside& c : insides)
    EXPECT_EQ(actor.IsInsideArea(c.left, c.top, c.right, c.bottom, c.allowAbove), c.inside) << c.what;
}

// A few codes of each rule of the factory, with the class and constructor
// arguments each must make.
using Check = std::function<bool(Actor*)>;

// Passes when the actor's dynamic type is T or derives from T.
template <class T> Check Is() {
  return [](Actor* actor) { return dynamic_cast<T*>(actor) != nullptr; };
}

// Args is deduced from both parameters, so pairs and triples are written as Pair{...} or
// Triple{...} to match the reader's return type exactly. The check fails on a wrong class as well
// as on different fields.
template <class T, class Args> Check IsWith(Args expected, Args (*arguments)(const T&)) {
  return [expected, arguments](Actor* actor) {
    const T* made = dynamic_cast<T*>(actor);
    return made != nullptr && arguments(*made) == expected;
  };
}

using Pair = std::pair<int, int>;
using Triple = std::tuple<int, int, int>;

// Each reader gathers the fields the factory sets from a code, in the order of the expected
// values.
Pair PipeArguments(const PipeEntrance& pipe) { return {pipe.up, pipe.linkId}; }
Triple LiftArguments(const MovingLift& lift) { return {lift.angle, lift.speed, lift.mode}; }
Triple CyanArguments(const CyanKedama& kedama) { return {kedama.variant, kedama.startAngle, kedama.spawned}; }
Pair ShooterArguments(const ShooterKedama& kedama) { return {kedama.ceiling, kedama.spawned}; }
int MoonArgument(const MoonKedama& kedama) { return kedama.clockwise; }
int RedArgument(const RedKedama& kedama) { return kedama.variant; }
int GoalArgument(const GoalFigure& figure) { return figure.kind; }
int MiniArgument(const GourdleMini& mini) { return mini.spawned; }

TEST(ActorFactory, CodesMakeTheirClassesWithTheirArguments) {
  EngineStage stage;
  // For example, 27 is 1 × 16 + 11, giving h 1 and l 11; l is below 12, so the pipe is not up. 60
  // is 3 × 16 + 12, the first up code for h 3.
  const std::pair<int, Check> cases[] = {
      // Pipe entrances: codes h x 16 + l (h 0 to 3, l 8 to 15), up from l 12.
      {8, IsWith<PipeEntrance>(Pair{0, 1}, PipeArguments)},
      {27, IsWith<PipeEntrance>(Pair{0, 14}, PipeArguments)},
      {60, IsWith<PipeEntrance>(Pair{1, 4}, PipeArguments)},
      {63, IsWith<PipeEntrance>(Pair{1, 16}, PipeArguments)},
      // Moving lifts: runs of eight from 144, 160, 176, 208, 224 and 240.
      {144, IsWith<MovingLift>(Triple{0, 3, 1}, LiftArguments)},
      {151, IsWith<MovingLift>(Triple{2048, -3, 0}, LiftArguments)},
      {178, IsWith<MovingLift>(Triple{0, 1, 0}, LiftArguments)},
      {213, IsWith<MovingLift>(Triple{1024, 3, 2}, LiftArguments)},
      {227, IsWith<MovingLift>(Triple{3072, -2, 0}, LiftArguments)},
      // Classes made with arguments.
      {2, IsWith<MoonKedama>(0, MoonArgument)},
      {18, IsWith<MoonKedama>(1, MoonArgument)},
      {3, IsWith<RedKedama>(0, RedArgument)},
      {19, IsWith<RedKedama>(1, RedArgument)},
      {33, IsWith<CyanKedama>(Triple{1, 0, 0}, CyanArguments)},
      {49, IsWith<CyanKedama>(Triple{0, 0, 0}, CyanArguments)},
      {65, IsWith<CyanKedama>(Triple{2, 0, 0}, CyanArguments)},
      {34, IsWith<ShooterKedama>(Pair{0, 0}, ShooterArguments)},
      {50, IsWith<ShooterKedama>(Pair{1, 0}, ShooterArguments)},
      {48, IsWith<GoalFigure>(1, GoalArgument)},
      {64, IsWith<GoalFigure>(0, GoalArgument)},
      {156, IsWith<GourdleMini>(0, MiniArgument)},
      // Classes made plainly: an enemy, a lift, an item, a trigger, bosses.
      {1, Is<WhiteKedama>()},
      {6, Is<FallingLift>()},
      {112, Is<StarItem>()},
      {184, Is<BriselSceneTrigger>()},
      {170, Is<TarpoBoss>()},
      {234, Is<MedrelBottle>()},
      {216, Is<OviStageTrigger>()},
      {255, Is<DuskelSceneTrigger>()},
  };
  for (const auto& [code, check] : cases) {
    // CreateActor takes a byte code. The unique_ptr deletes the actor at the end of each pass.
    std::unique_ptr<Actor> actor(CreateActor(static_cast<std::uint8_t>(code)));
    ASSERT_NE(actor, nullptr) << code;
    EXPECT_TRUE(check(actor.get())) << code;
    EXPECT_EQ(actor->carried, 0) << code;
    // Every made actor shares the stage's camera and starts carrying nothing.
    EXPECT_EQ(actor->camera.Get(), stage.state->camera.Get()) << code;
    // Two classes keep the root's thirteen operations only.
    const bool rootOnly = code == 216 || code == 255;
    // Codes 216 and 255 must not be AreaActors, and every other listed code must be one.
    EXPECT_EQ(dynamic_cast<AreaActor*>(actor.get()) == nullptr, rootOnly) << code;
  }
}

TEST(ActorFactory, ThePlayerStartPipeExitsAndUnusedCodesMakeNothing) {
  EngineStage stage;  // actors load their pictures when made
  int made = 0;
  // The comparison yields a bool that adds 1 for each non-null actor. The temporary unique_ptr
  // deletes each actor at once.
  for (int code = 0; code < 256; ++code)
    made += std::unique_ptr<Actor>(CreateActor(static_cast<std::uint8_t>(code))) != nullptr;
  EXPECT_EQ(made, 130);
  // Empty cells, the player start, pipe exits (72, 124, 127) and codes
  // between the classes.
  for (int code : {0, 4, 16, 20, 72, 124, 127, 139, 143, 200, 254})
    EXPECT_EQ(std::unique_ptr<Actor>(CreateActor(static_cast<std::uint8_t>(code))), nullptr) << code;
}

struct Visited {
  explicit Visited(int id) : id(id) {}
  int id;
};

// When the Walk callback returns true, the visited entry is unlinked.
TEST(StageList, WalksSurviveAppendsAndRemovalsDuringTheWalk) {
  StageList<Visited> list;
  for (int id = 1; id <= 3; ++id) list.push_back(Handle<Visited>(new Visited(id)));
  std::vector<int> order;
  list.Walk([&](Visited& v) {
    order.push_back(v.id);
    if (v.id == 1) list.push_back(Handle<Visited>(new Visited(4)));  // visited in this walk
    return v.id == 2;                                                // unlinked
  });
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
  // Entry 2 was unlinked, which leaves 1, 3 and the appended 4.
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(list.front()->id, 1);
  EXPECT_EQ(list.back()->id, 4);

  // Emptying the list from inside a visit: the visited entry lives until its
  // visit returns, and nothing after it is visited.
  order.clear();
  // The weak handle watches entry 1 without keeping it alive, so the test can see it die once the
  // walk ends.
  WeakHandle<Visited> first;
  first.Assign(list.front());
  list.Walk([&](Visited& v) {
    order.push_back(v.id);
    list.clear();
    EXPECT_TRUE(first.IsAlive());
    EXPECT_EQ(v.id, 1);  // still readable
    return true;
  });
  EXPECT_EQ(order, (std::vector<int>{1}));
  EXPECT_FALSE(first.IsAlive());
  EXPECT_TRUE(list.empty());

  // Nested walks unlink only when the outermost ends.
  for (int id = 1; id <= 3; ++id) list.push_back(Handle<Visited>(new Visited(id)));
  int inner = 0;
  // ForEach visits without unlinking. For outer entry 1, the inner walk visits 1, 2 and 3 and
  // takes out 3. For outer entry 2, the inner walk visits only 1 and 2. The outer loop then never
  // reaches 3, or inner would exceed 5.
  list.ForEach([&](Visited& outer) {
    list.Walk([&](Visited& v) {
      ++inner;
      return outer.id == 1 && v.id == 3;
    });
  });
  EXPECT_EQ(inner, 3 + 2);  // the entry taken out is not visited again
  // Entry 3 is unlinked once the outermost walk ends, which leaves 1 and 2.
  EXPECT_EQ(list.size(), 2u);
}

}  // namespace

namespace {

// Both kinds run in one stage, so the flags and bossClear are reset on each pass to give the
// second kind the same start.
TEST(GoalFigure, TouchSetsTheFlagOfItsKindAndTheGoalPosition) {
  EngineStage stage;
  GameState& state = *stage.state;
  for (int kind : {1, 0}) {
    state.goalFlag = state.otherGoalFlag = 0;
    state.bossClear = 1;
    GoalFigure figure(kind);
    figure.SetPosition(30, 2);
    state.player.SetPosition(28.5f, 2.0f);  // right edge 29.25: short of the figure
    EXPECT_FALSE(figure.TouchPlayer(state.player));
    EXPECT_EQ(state.goalFlag + state.otherGoalFlag, 0) << kind;
    // At 29.5 the player's right edge is 30.25, past the figure's left edge at 30, so they touch;
    // TouchPlayer still answers false.
    state.player.SetPosition(29.5f, 2.0f);
    EXPECT_FALSE(figure.TouchPlayer(state.player));
    // Kind 1 sets goalFlag and kind 0 sets otherGoalFlag. Both clear bossClear and record the
    // player's position as the goal.
    EXPECT_EQ(kind == 1 ? state.goalFlag : state.otherGoalFlag, 1) << kind;
    EXPECT_EQ(state.bossClear, 0) << kind;
    EXPECT_FLOAT_EQ(state.goalX, 29.5f);
    EXPECT_FLOAT_EQ(state.goalY, 2.0f);
  }
}

}  // namespace
