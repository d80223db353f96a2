// Medrel on the bench: the bottle and her scene on the stage's copy, her
// capsule column, the cycle of her throws, the restart height, her stomp
// and defeat on small grids; her capsules and their kedamas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bosses/BossPhase.h"
#include "bosses/CapsuleKedama.h"
#include "bosses/MedrelBoss.h"
#include "bosses/MedrelCapsule.h"
#include "bosses/MedrelScene.h"
#include "engine/headless/HeadlessRenderDevice.h"
#include "stage/GameState.h"
#include "tests/bosses/BossBench.h"

namespace {

constexpr int kStage = 4010;
constexpr int kGrid = 9960;
const char* const kCancel = "Sound\\cancel.wav";
const char* const kPropeller = "Sound\\propeller.wav";
const char* const kStep = "Sound\\step.wav";

// A bottle of width 20 with Medrel standing on medrelRow and the player on
// the floor at column 4.
std::string Bottle(int medrelRow) {
  const int height = std::max(medrelRow + 4, 15);
  std::string rows;
  for (int y = height - 1; y >= 0; --y) {
    std::string row(20, '.');
    row[0] = row[19] = '#';
    if (y == 0) row = std::string(20, '#');
    if (y == medrelRow) row[9] = 'M';
    if (y == 1) row[4] = 'S';
    rows += row + "\n";
  }
  return "time 300\ncell # 119\ncell S 0 16\ncell M 0 218\nmap a\nscene 64\nmusic 2\ngrid\n" + rows + "end\n";
}

std::vector<MedrelCapsule*> Capsules(AreaMap& map) {
  std::vector<MedrelCapsule*> found;
  map.actors.ForEach([&found](Actor& actor) {
    if (auto* capsule = dynamic_cast<MedrelCapsule*>(&actor)) found.push_back(capsule);
  });
  return found;
}

std::vector<CapsuleKedama*> Kedamas(AreaMap& map) {
  std::vector<CapsuleKedama*> found;
  map.actors.ForEach([&found](Actor& actor) {
    if (auto* kedama = dynamic_cast<CapsuleKedama*>(&actor)) found.push_back(kedama);
  });
  return found;
}

// MersenneTwister::NextInt(high, low) as the bosses' tests work it out.
int Draw(std::mt19937& mt, int high, int low) {
  return low + static_cast<int>(static_cast<double>(mt()) * (high - low + 1) / 4294967296.0);
}

class MedrelFight : public ::testing::Test {
 protected:
  // Her bottle as a small grid, her fight set up in its first two updates,
  // with the play state that seeds her generator as the tests work it out.
  void StartInBottle(int medrelRow) {
    bench.runner.WriteStage(kGrid, Bottle(medrelRow));
    bench.Start(kGrid);
    medrel = &bench.Boss<MedrelBoss>();
    GameState& state = bench.State();
    state.score = 0;
    state.starsCollected = 0;
    state.timeLeft = 300;
  }

  AreaMap& Map() { return *bench.State().CurrentArea(); }

  MedrelCapsule& AddCapsule(int left, int right, int column, int row) {
    auto* capsule = new MedrelCapsule(left, right);
    Map().actors.push_back(Handle<Actor>(capsule));
    capsule->self.Assign(Map().actors.back());
    capsule->areaMap = &Map();
    capsule->player = &bench.Hero();
    capsule->SetPosition(column, row);
    kept.push_back(Map().actors.back());  // alive after the map lets go
    return *capsule;
  }

  // The player just over x, coming down by dy, in a hip drop or not.
  void Falling(float centreX, float bottom, float dy, bool diving) {
    Player& hero = bench.Hero();
    bench.HeroMoved(centreX - hero.width * 0.5f, bottom, 0.0f, dy, diving ? kStateHipDrop : kStateInAir);
    hero.mode = diving ? kModeHipDrop : kModeAirborne;
  }

  BossBench bench;
  MedrelBoss* medrel = nullptr;
  std::vector<Handle<Actor>> kept;
};

// The column of her set-up: rows from five under her feet, three apart,
// above row 20; each capsule's right colour, left colour and column drawn in
// that order from her generator.
TEST_F(MedrelFight, ScattersAColumnOfCapsulesAboveRowTwentyFromHerGenerator) {
  const struct {
    int row;
    std::vector<int> rows;
  } cases[] = {{25, {}}, {26, {21}}, {29, {24, 21}}};
  for (const auto& c : cases) {
    SCOPED_TRACE("her bottom " + std::to_string(c.row));
    StartInBottle(c.row);
    std::mt19937 mt(300u << 24);
    bench.Frames(2);
    ASSERT_EQ(medrel->phase, kBossFight);
    ASSERT_TRUE(medrel->random);
    const std::vector<MedrelCapsule*> capsules = Capsules(Map());
    ASSERT_EQ(capsules.size(), c.rows.size());
    for (std::size_t i = 0; i < capsules.size(); ++i) {
      const int right = Draw(mt, 2, 0);
      const int left = Draw(mt, 2, 0);
      const int column = Draw(mt, 17, 3);
      EXPECT_EQ(capsules[i]->rightColour, right);
      EXPECT_EQ(capsules[i]->leftColour, left);
      EXPECT_EQ(capsules[i]->CentreX(), static_cast<float>(column));
      // Placed on its row, it has sunk once in the update that made it.
      EXPECT_FLOAT_EQ(capsules[i]->bottom, static_cast<float>(c.rows[i]) - 1.0f / 32.0f);
    }
  }
}

// Wait, lift and throw each end at the counter above 30, 30 and 32, and the
// capsule is let go in the next update: a throw every 96 updates, a capsule
// in the thrown colours four rows under her, on alternate sides.
TEST_F(MedrelFight, ThrowsACapsuleEveryNinetySixUpdatesOnAlternateSides) {
  StartInBottle(26);
  bench.Frames(2);
  bench.Hero().invincibility = 1 << 20;
  std::mt19937 mt(300u << 24);
  for (int i = 0; i < 3; ++i) Draw(mt, i == 2 ? 17 : 2, i == 2 ? 3 : 0);  // the column's one capsule
  int updates = 0;
  const auto run = [&](int n) {
    bench.Frames(n);
    updates += n;
  };
  int lastRelease = 0;
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    run(MedrelBoss::kWaitFrames);
    EXPECT_EQ(medrel->attackState, MedrelBoss::kWaiting);
    run(1);
    EXPECT_EQ(medrel->attackState, MedrelBoss::kLifting);
    const int draw = Draw(mt, 7, 0);
    const int column = round % 2 == 1 ? draw + 2 : 18 - draw;
    EXPECT_EQ(medrel->throwColumn, column);
    EXPECT_EQ(medrel->leftColour, Draw(mt, 2, 0));
    EXPECT_EQ(medrel->rightColour, Draw(mt, 2, 0));
    run(MedrelBoss::kLiftFrames);
    EXPECT_EQ(medrel->attackState, MedrelBoss::kLifting);
    run(1);
    EXPECT_EQ(medrel->attackState, MedrelBoss::kThrowing);
    run(MedrelBoss::kThrowFrames);
    EXPECT_EQ(medrel->attackState, MedrelBoss::kThrowing);
    EXPECT_EQ(medrel->phaseCounter, MedrelBoss::kThrowFrames) << "the throw's last frame";
    run(1);
    EXPECT_EQ(medrel->attackState, MedrelBoss::kReleasing);
    const std::size_t before = Capsules(Map()).size();
    run(1);
    EXPECT_EQ(medrel->attackState, MedrelBoss::kWaiting);
    if (round > 0) {
      EXPECT_EQ(updates - lastRelease, 96);
    }
    lastRelease = updates;
    const std::vector<MedrelCapsule*> capsules = Capsules(Map());
    ASSERT_EQ(capsules.size(), before + 1);
    EXPECT_EQ(capsules.back()->CentreX(), static_cast<float>(column));
    EXPECT_FLOAT_EQ(capsules.back()->bottom, 22.0f - 1.0f / 32.0f);
    EXPECT_EQ(capsules.back()->leftColour, medrel->leftColour);
    EXPECT_EQ(capsules.back()->rightColour, medrel->rightColour);
  }
}

TEST_F(MedrelFight, RaisesTheRestartHeightToWhereThePlayerStandsOrRides) {
  StartInBottle(26);
  bench.Frames(2);
  Player& hero = bench.Hero();
  hero.invincibility = 1 << 20;
  GameState& state = bench.State();
  state.restartY = 1;
  MedrelCapsule& capsule = AddCapsule(kCapsuleRed, kCapsuleRed, 10, 12);
  Falling(10.0f, capsule.top + 0.25f, -0.5f, false);
  bench.Frame();  // in the air above it
  EXPECT_EQ(state.restartY, 1u);
  bench.FramesUntil([&hero] { return hero.mode == kModeRiding; }, 20);
  ASSERT_EQ(hero.mode, kModeRiding);
  bench.Frame();
  const unsigned int best = state.restartY;
  EXPECT_EQ(best, static_cast<unsigned int>(capsule.top));
  EXPECT_GT(best, 1u);
  // Riding down keeps the best height.
  bench.Frames(40);
  EXPECT_EQ(state.restartY, best);
}

// Any stomp (a plain landing too) beats her: the fall sound at 30, the
// hand-over from 121; a reset before it puts her back in the fight. Her
// sides are fatal.
TEST_F(MedrelFight, OneStompBeatsHerUnlessTheFightIsResetBeforeTheHandOver) {
  StartInBottle(10);
  bench.Frames(2);
  Player& hero = bench.Hero();
  hero.invincibility = 1 << 20;  // her capsules' kedamas come down meanwhile
  const int steps = bench.Plays(kStep);
  Falling(medrel->CentreX(), medrel->top - 0.125f, -0.25f, false);
  medrel->TouchPlayer(hero);
  EXPECT_EQ(medrel->phase, kBossDefeat);
  EXPECT_EQ(medrel->phaseCounter, 0u);
  EXPECT_EQ(hero.bottom, medrel->top);
  EXPECT_EQ(hero.vy, 0.28125f);
  EXPECT_EQ(bench.Plays(kStep), steps + 1);
  hero.SetPosition(3.0f, 1.0f);
  bench.Frames(29);
  EXPECT_EQ(bench.Plays("Sound\\Fall.wav"), 0);
  bench.Frame();
  EXPECT_EQ(bench.Plays("Sound\\Fall.wav"), 1);
  bench.Frames(90);
  EXPECT_EQ(bench.State().goalFlag, 0);
  medrel->Reset();
  EXPECT_EQ(medrel->phase, kBossFight);
  EXPECT_EQ(medrel->attackState, MedrelBoss::kWaiting);
  EXPECT_EQ(medrel->phaseCounter, 0u);

  Falling(medrel->CentreX(), medrel->top - 0.125f, -0.25f, false);
  medrel->TouchPlayer(hero);
  hero.SetPosition(3.0f, 1.0f);
  bench.Frames(120);
  EXPECT_EQ(bench.State().goalFlag, 0);
  bench.Frame();
  EXPECT_TRUE(bench.HandedOver());
}

TEST_F(MedrelFight, HerSidesAreFatal) {
  StartInBottle(10);
  bench.Frames(2);
  Player& hero = bench.Hero();
  bench.HeroAtSide(medrel->left, medrel->bottom);
  medrel->TouchPlayer(hero);
  EXPECT_EQ(bench.State().deathFlag, 1);
  EXPECT_EQ(medrel->phase, kBossFight);
}

// A dive onto a free capsule: red holds it, blue pushes it a tile away
// from the half (never into the wall), yellow throws the player up; the
// player rides in every other case.
TEST_F(MedrelFight, TheHalfDivedOnActsOnceAndThePlayerRidesUnlessThrownUp) {
  StartInBottle(10);
  Player& hero = bench.Hero();
  const struct {
    const char* name;
    int colour;
    bool leftHalf;
    int column;
    bool diving;
    bool busy;  // a hold or a slide already running
    int hold;
    int slide;
    float target;
    const char* sound;
    bool rides;
  } cases[] = {
      {"red dive", kCapsuleRed, true, 10, true, false, 60, 0, 0.0f, kCancel, true},
      {"red dive while held", kCapsuleRed, true, 10, true, true, 30, 0, 0.0f, nullptr, true},
      {"red landing", kCapsuleRed, true, 10, false, false, 0, 0, 0.0f, nullptr, true},
      {"blue dive, left half", kCapsuleBlue, true, 10, true, false, 0, 8, 8.0f, kPropeller, true},
      {"blue dive, right half", kCapsuleBlue, false, 10, true, false, 0, 8, 10.0f, kPropeller, true},
      {"blue dive while sliding", kCapsuleBlue, true, 10, true, true, 0, 4, 3.0f, nullptr, true},
      {"blue dive at the left wall", kCapsuleBlue, true, 2, true, false, 0, 0, 0.0f, nullptr, true},
      {"blue dive at the right wall", kCapsuleBlue, false, 18, true, false, 0, 0, 0.0f, nullptr, true},
      {"yellow dive", kCapsuleYellow, false, 10, true, false, 0, 0, 0.0f, kStep, false},
      {"yellow landing", kCapsuleYellow, false, 10, false, false, 0, 0, 0.0f, nullptr, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int other = c.colour == kCapsuleRed ? kCapsuleBlue : kCapsuleRed;
    MedrelCapsule& capsule = AddCapsule(c.leftHalf ? c.colour : other, c.leftHalf ? other : c.colour, c.column, 8);
    if (c.busy) {
      capsule.holdTimer = c.colour == kCapsuleRed ? 30 : 0;
      capsule.slideSteps = c.colour == kCapsuleBlue ? 4 : 0;
      capsule.slideTarget = 3.0f;
    }
    hero.ride.Release();
    const float x = capsule.CentreX() + (c.leftHalf ? -0.5f : 0.5f);
    Falling(x, capsule.top - 0.25f, c.diving ? -0.5f : -0.25f, c.diving);
    const int sounds[3] = {bench.Plays(kCancel), bench.Plays(kPropeller), bench.Plays(kStep)};
    capsule.TouchPlayer(hero);
    EXPECT_EQ(capsule.holdTimer, c.hold);
    EXPECT_EQ(capsule.slideSteps, c.slide);
    if (c.slide != 0) EXPECT_EQ(capsule.slideTarget, c.target);
    const char* names[3] = {kCancel, kPropeller, kStep};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bench.Plays(names[i]) - sounds[i], c.sound == names[i] ? 1 : 0) << names[i];
    EXPECT_EQ(capsule.Carries(hero), c.rides);
    if (c.rides) {
      EXPECT_EQ(hero.mode, kModeRiding);
      EXPECT_EQ(hero.rideOffsetX, hero.left - capsule.left);
    } else {
      EXPECT_EQ(hero.mode, kModeAirborne);
      EXPECT_EQ(hero.bottom, capsule.top);
      EXPECT_EQ(hero.vy, 81.0f / 256.0f);
    }
    capsule.state = kActorFinished;
  }
}

TEST_F(MedrelFight, ACapsuleStopsThePlayerAtItsSidesAndBottomAndNeverHarmsIt) {
  StartInBottle(10);
  Player& hero = bench.Hero();
  MedrelCapsule& capsule = AddCapsule(kCapsuleRed, kCapsuleBlue, 10, 8);
  bench.HeroMoved(capsule.left - hero.width + 0.125f, 8.25f, 0.25f, 0.0f, kStateWalking);
  hero.vx = 0.25f;
  capsule.TouchPlayer(hero);
  EXPECT_EQ(hero.right, capsule.left);
  EXPECT_EQ(hero.vx, 0.0f);
  bench.HeroMoved(capsule.right - 0.125f, 8.25f, -0.25f, 0.0f, kStateWalking);
  hero.vx = -0.25f;
  capsule.TouchPlayer(hero);
  EXPECT_EQ(hero.left, capsule.right);
  EXPECT_EQ(hero.vx, 0.0f);
  bench.HeroMoved(capsule.left + 0.5f, capsule.bottom - hero.height + 0.125f, 0.0f, 0.25f, kStateInAir);
  hero.vy = 0.25f;
  capsule.TouchPlayer(hero);
  EXPECT_EQ(hero.top, capsule.bottom);
  EXPECT_EQ(hero.vy, -0.25f);
  EXPECT_EQ(bench.State().deathFlag, 0);
  EXPECT_FALSE(capsule.Carries(hero));
}

class CapsuleRide : public MedrelFight {
 protected:
  // A capsule of its own, Medrel out of the way.
  void SetUp() override {
    StartInBottle(10);
    medrel->state = kActorFinished;
    bench.Hero().invincibility = 1 << 20;
    capsule = &AddCapsule(kCapsuleBlue, kCapsuleYellow, 10, 11);
    Falling(10.0f, capsule->top + 0.0625f, -0.125f, false);
    bench.FramesUntil([this] { return capsule->Carries(bench.Hero()); }, 20);
    ASSERT_TRUE(capsule->Carries(bench.Hero()));
  }

  // Off the capsule with a jump that lands back on it.
  void HopOff() {
    bench.Frame(Buttons({kButtonJump}));
    ASSERT_FALSE(capsule->Carries(bench.Hero()));
  }

  MedrelCapsule* capsule = nullptr;
};

TEST_F(CapsuleRide, ACountLeftBeforeNinetyOneStartsAgain) {
  bench.FramesUntil([this] { return capsule->rideCounter == 89; }, 100);
  HopOff();
  EXPECT_EQ(capsule->rideCounter, 90);
  bench.Frame();
  EXPECT_EQ(capsule->rideCounter, 0);
}

// Past 90 the count goes on without a rider and opens the capsule at 181
// with a hop: a kedama in each half's colour, the left one walking left.
TEST_F(CapsuleRide, PastNinetyItOpensAtOneEightyOneEvenWithoutTheRider) {
  bench.FramesUntil([this] { return capsule->rideCounter == 90; }, 100);
  HopOff();
  bench.Frame();
  EXPECT_EQ(capsule->rideCounter, 92);
  Player& hero = bench.Hero();
  hero.SetPosition(2.0f, 1.0f);
  const float centre = capsule->CentreX();
  bench.FramesUntil([this] { return capsule->rideCounter == 180; }, 100);
  const float bottom = capsule->bottom;
  bench.Frame();
  EXPECT_EQ(capsule->state, kActorFinished);
  const std::vector<CapsuleKedama*> kedamas = Kedamas(Map());
  ASSERT_EQ(kedamas.size(), 2u);
  // Each takes its first step in the update that makes it: from the
  // capsule's centre outward, from its bottom row with the hop.
  EXPECT_EQ(kedamas[0]->right, centre - CapsuleKedama::kWalkSpeed);
  EXPECT_EQ(kedamas[1]->left, centre + CapsuleKedama::kWalkSpeed);
  EXPECT_FLOAT_EQ(kedamas[0]->bottom, std::floor(bottom - 1.0f / 32.0f) + 0.25f - 1.0f / 64.0f);
  EXPECT_FLOAT_EQ(kedamas[0]->vy, 0.25f - 1.0f / 64.0f);
  const std::string drawn[2] = {"Img\\Object\\k-blue\\kedamaG1.png", "Img\\Object\\k-yellow\\kedamaG1.png"};
  bench.Frame(0, true);
  std::vector<std::string> textures;
  for (const DrawCall& call : bench.runner.engine->Device().Draws())
    textures.push_back(HeadlessRenderDevice::TextureOf(call));
  for (const std::string& picture : drawn)
    EXPECT_NE(std::find(textures.begin(), textures.end(), picture), textures.end());
}

TEST_F(CapsuleRide, ARiderAtOneEightyOneIsPutOffWithTheCapsulesMotion) {
  Player& hero = bench.Hero();
  bench.FramesUntil([this] { return capsule->rideCounter == 180; }, 200);
  ASSERT_TRUE(capsule->Carries(hero));
  hero.rideVx = 0.0625f;
  capsule->Update();
  EXPECT_EQ(capsule->state, kActorFinished);
  EXPECT_FALSE(capsule->Carries(hero));
  EXPECT_EQ(hero.vx, 0.0625f);
  EXPECT_EQ(hero.vy, -MedrelCapsule::kSinkSpeed);
  EXPECT_EQ(hero.state, kStateInAir);
  EXPECT_EQ(hero.mode, kModeAirborne);
}

TEST_F(CapsuleRide, AHoldKeepsTheCountAtNothing) {
  bench.Frames(40);
  ASSERT_GT(capsule->rideCounter, 0);
  capsule->holdTimer = MedrelCapsule::kHoldFrames;
  bench.Frame();
  EXPECT_EQ(capsule->rideCounter, 0);
  const float bottom = capsule->bottom;
  bench.Frames(59);
  EXPECT_EQ(capsule->holdTimer, 0);
  EXPECT_EQ(capsule->rideCounter, 0);
  EXPECT_EQ(capsule->bottom, bottom);
  bench.Frame();
  EXPECT_EQ(capsule->rideCounter, 1);
  EXPECT_LT(capsule->bottom, bottom);
}

// On row 1 a capsule opens with no hop, putting its rider off; its
// kedamas walk at once.
TEST_F(CapsuleRide, OnRowOneItOpensWithoutAHop) {
  Player& hero = bench.Hero();
  for (int i = 0; i < 320 && capsule->state != kActorFinished; ++i) {
    if (capsule->rideCounter > 60 && hero.mode == kModeRiding) HopOff();
    bench.Frame();
  }
  ASSERT_EQ(capsule->state, kActorFinished);
  EXPECT_FALSE(capsule->Carries(hero));
  const std::vector<CapsuleKedama*> kedamas = Kedamas(Map());
  ASSERT_EQ(kedamas.size(), 2u);
  for (CapsuleKedama* kedama : kedamas) {
    EXPECT_EQ(kedama->bottom, 1.0f);
    EXPECT_EQ(kedama->vy, 0.0f);
  }
  const float left = kedamas[0]->left;
  bench.Frame();
  EXPECT_EQ(kedamas[0]->left, left - CapsuleKedama::kWalkSpeed);
}

TEST_F(MedrelFight, AKedamaKillsAPlainLandingAndBouncesADive) {
  StartInBottle(10);
  auto* kedama = new CapsuleKedama(kCapsuleRed);
  Map().actors.push_back(Handle<Actor>(kedama));
  kedama->self.Assign(Map().actors.back());
  kedama->areaMap = &Map();
  kedama->player = &bench.Hero();
  kedama->Init(10.0f, 1.0f, true);
  EXPECT_EQ(kedama->left, 10.0f - CapsuleKedama::kSize);
  Player& hero = bench.Hero();
  Falling(kedama->left + 0.4375f, kedama->top - 0.125f, -0.5f, true);
  kedama->TouchPlayer(hero);
  EXPECT_EQ(bench.State().deathFlag, 0);
  EXPECT_EQ(hero.bottom, kedama->top + 1.0f / 64.0f);
  EXPECT_EQ(hero.state, kStateInAir);
  Falling(kedama->left + 0.4375f, kedama->top - 0.125f, -0.25f, false);
  kedama->TouchPlayer(hero);
  EXPECT_EQ(bench.State().deathFlag, 1);
  EXPECT_EQ(kedama->state, kActorActive);
  kedama->Reset();
  EXPECT_EQ(kedama->bottom, 1.0f);
  EXPECT_EQ(kedama->top, 1.875f);
}

// Reset with the player on its restart spot: a kedama in the way goes a
// tile aside, walking away, so the restart does not cost the next life too.
TEST_F(MedrelFight, AResetKedamaKeepsClearOfThePlayersRestartSpot) {
  StartInBottle(10);
  Player& hero = bench.Hero();
  hero.SetPosition(10.0f, 1.0f);
  const struct {
    float left;
    float vx;
    float expectedLeft;
    float expectedVx;
  } cases[] = {
      {9.5f, 1.0f / 32.0f, 10.0f - 1.0f - CapsuleKedama::kSize, -1.0f / 32.0f},
      {10.25f, -1.0f / 32.0f, 10.75f + 1.0f, 1.0f / 32.0f},
      {5.0f, 1.0f / 32.0f, 5.0f, 1.0f / 32.0f},
  };
  for (const auto& c : cases) {
    CapsuleKedama kedama(kCapsuleBlue);
    kedama.player = &hero;
    kedama.left = c.left;
    kedama.right = c.left + CapsuleKedama::kSize;
    kedama.vx = c.vx;
    kedama.bottom = 3.0f;
    kedama.Reset();
    EXPECT_EQ(kedama.left, c.expectedLeft);
    EXPECT_EQ(kedama.right, c.expectedLeft + CapsuleKedama::kSize);
    EXPECT_EQ(kedama.vx, c.expectedVx);
    EXPECT_EQ(kedama.bottom, 1.0f);
  }
}

// The pictures each colour's capsule and kedama bind, from the game data.
TEST_F(MedrelFight, EachColoursPicturesAreInTheGameData) {
  StartInBottle(10);
  const char* const names[3] = {"red", "blue", "yellow"};
  for (int colour = 0; colour < 3; ++colour) {
    SCOPED_TRACE(names[colour]);
    const std::deque<std::string>& made = bench.runner.engine->Device().TexturesMade();
    MedrelCapsule capsule(colour, colour);
    CapsuleKedama kedama(colour);
    const std::string folder = std::string("Img\\Object\\k-") + names[colour] + "\\";
    for (const std::string& path : {std::string("Img\\boss\\medrel\\Kapsel_") + names[colour] + ".png",
                                    folder + "kedamaF.png", folder + "kedamaG1.png", folder + "kedamaG2.png"})
      EXPECT_NE(std::find(made.begin(), made.end(), path), made.end()) << path;
  }
}

// --- The bottle and her scene, on the stage's copy ---

class MedrelStage : public ::testing::Test {
 protected:
  void SetUp() override { bench.Start(kStage); }

  MedrelScene* Scene() { return dynamic_cast<MedrelScene*>(bench.State().CurrentArea()->sceneSlot.Get()); }

  BossBench bench;
};

// Each stage of the scene from the frame it is entered (counted from the
// bottle's first update), with its sound.
TEST_F(MedrelStage, TheSceneRunsItsStagesOnTime) {
  bench.Frame();
  MedrelScene* scene = Scene();
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(bench.Scene().state, StageScene::kAreaScene);
  const Handle<EventScene> held = bench.State().CurrentArea()->sceneSlot;
  std::vector<std::pair<int, int>> entered;  // (stage, frame)
  int frame = 1;
  int talkEnd = 0;
  std::vector<std::pair<std::string, int>> sounds;
  const char* watched[2] = {"Sound\\glassbreak.wav", "Sound\\Fall.wav"};
  int counts[2] = {0, 0};
  while (scene->finished == 0 && frame < 1000) {
    const int stage = scene->stage;
    bench.Frame(scene->stage == MedrelScene::kTalking ? Buttons({7}) : 0);
    ++frame;
    if (scene->stage != stage) entered.emplace_back(scene->stage, frame);
    if (scene->stage == MedrelScene::kStanding && talkEnd == 0) talkEnd = frame;
    for (int i = 0; i < 2; ++i) {
      const int now = bench.Plays(watched[i]);
      if (now != counts[i]) sounds.emplace_back(watched[i], frame);
      counts[i] = now;
    }
  }
  ASSERT_EQ(scene->finished, 1);
  const std::vector<std::pair<int, int>> expected = {
      {MedrelScene::kTalking, 61},
      {MedrelScene::kStanding, talkEnd},
      {MedrelScene::kBreaking, talkEnd + 31},
      {MedrelScene::kFalling, talkEnd + 52},
      {MedrelScene::kFading, talkEnd + 112},
      {MedrelScene::kWiping, talkEnd + 153},
      {MedrelScene::kDone, talkEnd + 194},
  };
  EXPECT_EQ(entered, expected);
  const std::vector<std::pair<std::string, int>> expectedSounds = {{watched[0], talkEnd + 31},
                                                                   {watched[1], talkEnd + 52}};
  EXPECT_EQ(sounds, expectedSounds);
}

// The falling picture is the stand picture of the player's form, the dark
// form's own too (never an unbound quad).
TEST_F(MedrelStage, TheFallingPictureIsThePlayersStandPictureInEveryForm) {
  const struct {
    int form;
    const char* picture;
  } cases[] = {{kFormNormal, "Img\\Kelvra\\n_stand.png"}, {kFormDark, "Img\\Kelvra\\r_stand.png"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    bench.Start(kStage);
    bench.Hero().form = c.form;
    bench.Frame();
    MedrelScene* scene = Scene();
    ASSERT_NE(scene, nullptr);
    bench.FramesUntil([scene] { return scene->stage == MedrelScene::kFalling; }, 1000, Buttons({7}));
    bench.Frame(0, true);
    const auto& draws = bench.runner.engine->Device().Draws();
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(HeadlessRenderDevice::TextureOf(draws.back()), c.picture);
  }
}

TEST_F(MedrelStage, TheSceneDropsThePlayerIntoTheBottleWhereTheFightBegins) {
  bench.Frame();
  MedrelBottle& bottle = bench.Boss<MedrelBottle>();
  const int inside = bench.State().pipeExits[MedrelScene::kBottleLink].area;
  ASSERT_NE(inside, 0);
  int frames = 0;
  while (bench.Scene().state == StageScene::kAreaScene && frames++ < 1000) bench.Frame(Buttons({7}));
  GameState& state = bench.State();
  EXPECT_EQ(state.currentArea, inside);
  const Player& hero = bench.Hero();
  EXPECT_EQ(hero.CentreX(), 10.0f);
  EXPECT_EQ(hero.bottom, 1.0f);
  EXPECT_EQ(state.restartArea, inside);
  EXPECT_EQ(state.restartX, 10u);
  EXPECT_EQ(state.restartY, 1u);
  EXPECT_FALSE(hero.savedInput);
  EXPECT_FALSE(state.areas[0].sceneSlot);
  EXPECT_FALSE(state.areas[static_cast<std::uint32_t>(inside)].sceneSlot);
  // Her first update came with the move, her set-up with play.
  MedrelBoss& medrel = bench.Boss<MedrelBoss>();
  EXPECT_EQ(medrel.phase, kBossSetUp);
  bench.Frame();
  EXPECT_EQ(medrel.phase, kBossFight);
  EXPECT_EQ(Capsules(*state.CurrentArea()).size(), 1u);
  // The bottle outside started its scene once and stays, drawing Medrel on
  // its closed top.
  EXPECT_EQ(bottle.sceneStarted, 1);
  EXPECT_EQ(bottle.state, kActorActive);
  EXPECT_EQ(state.areas[0].actors.size(), 1u);
  const std::size_t before = bench.runner.engine->Device().Draws().size();
  bottle.Draw();
  const auto& draws = bench.runner.engine->Device().Draws();
  ASSERT_EQ(draws.size(), before + 2);
  EXPECT_EQ(HeadlessRenderDevice::TextureOf(draws[before]), "Img\\boss\\medrel\\omedra_normal.png");
  EXPECT_EQ(HeadlessRenderDevice::TextureOf(draws[before + 1]), "Img\\boss\\medrel\\bin_top_with_huta.png");
}

}  // namespace
