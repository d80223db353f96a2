// The green kedama's leaps and throws and the pipe shooter's cycle, frame by
// frame, on small maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "actors/ArcBullet.h"
#include "actors/GreenKedama.h"
#include "actors/ShooterKedama.h"
#include "actors/StraightBullet.h"
#include "tests/actors/KedamaRig.h"

namespace {

AreaMap& MapOf(KedamaRig& rig) { return *rig.stage.state->CurrentArea(); }

// When a green kedama on an open field, with the play state's score at
// score, threw and leapt.
struct GreenRecord {
  std::vector<int> throws;
  std::vector<int> leaps;     // frames a leap began
  std::vector<int> landings;  // frames a leap ended
  bool operator==(const GreenRecord& o) const {
    return throws == o.throws && leaps == o.leaps && landings == o.landings;
  }
};

GreenRecord RecordGreen(int score, int frames) {
  KedamaRig rig(Field(14));
  rig.stage.state->score = score;
  rig.stage.state->timeLeft = 300;
  Handle<GreenKedama> green = rig.Add<GreenKedama>(10, 1);
  GreenRecord record;
  for (int frame = 0; frame < frames; ++frame) {
    const int mode = green->mode;
    const std::size_t bullets = MapOf(rig).bullets.size();
    rig.Play();
    if (MapOf(rig).bullets.size() > bullets) record.throws.push_back(frame);
    if (green->mode != mode) (green->mode == GreenKedama::kLeaping ? record.leaps : record.landings).push_back(frame);
  }
  return record;
}

TEST(GreenKedamaTimeline, LeapsAndThrowsAtTimesItsPlayStateSeeds) {
  const GreenRecord record = RecordGreen(1200, 3000);
  // Woken in frame 0; leaps and throws in its first active frame.
  ASSERT_GE(record.throws.size(), 20u);
  EXPECT_EQ(record.throws[0], 1);
  ASSERT_GE(record.leaps.size(), 5u);
  EXPECT_EQ(record.leaps[0], 1);
  bool short_ = false, long_ = false;
  for (std::size_t i = 1; i < record.throws.size(); ++i) {
    const int gap = record.throws[i] - record.throws[i - 1];
    EXPECT_TRUE(gap == 41 || gap == 121) << gap;
    short_ |= gap == 41;
    long_ |= gap == 121;
  }
  EXPECT_TRUE(short_ && long_);
  ASSERT_GE(record.landings.size(), record.leaps.size() - 1);
  for (std::size_t i = 1; i < record.leaps.size(); ++i) {
    const int rest = record.leaps[i] - record.landings[i - 1];
    EXPECT_GE(rest, 121);
    EXPECT_LE(rest, 241);
  }
  EXPECT_EQ(RecordGreen(1200, 3000), record);  // a rerun repeats it
  EXPECT_FALSE(RecordGreen(1216, 3000) == record);
}

TEST(GreenKedamaTimeline, ThrowsASpinningArcTowardThePlayer) {
  KedamaRig rig(Field(14));
  rig.player.SetPosition(3.0f, 1.0f);
  rig.Add<GreenKedama>(10, 1);
  rig.Plays(2);
  ASSERT_EQ(MapOf(rig).bullets.size(), 1u);
  auto* arc = dynamic_cast<ArcBullet*>(MapOf(rig).bullets.front().Get());
  ASSERT_NE(arc, nullptr);
  EXPECT_EQ(arc->spin, 1);
  EXPECT_EQ(arc->spinStep, 128);
  EXPECT_EQ(arc->gravity, -1.0f / 64.0f);
  EXPECT_LT(arc->vx, 0.0f);  // the player is on the left
}

TEST(GreenKedamaTimeline, LandsOnlyOnAPlatformUnderOneAndAHalfTilesUp) {
  // A one-way platform over the kedama's place: one tile up in its own row,
  // three tiles up two rows over it.
  for (const int platformRow : {1, 3}) {
    std::vector<std::string> rows = Field(16);
    for (int column = 7; column < 14; ++column) rows[15 - platformRow][column] = '-';
    KedamaRig rig(rows);
    rig.player.SetPosition(30.0f, 1.0f);
    Handle<GreenKedama> green = rig.Add<GreenKedama>(10, 1);
    while (green->mode == GreenKedama::kOnGround) rig.Play();
    float highest = 0.0f;
    while (green->mode == GreenKedama::kLeaping) {
      rig.Play();
      highest = std::max(highest, green->top);
    }
    EXPECT_GT(highest, 10.0f);  // through the platform and high above it
    EXPECT_EQ(green->bottom, platformRow == 1 ? 2.0f : 1.0f) << platformRow;
  }
}

TEST(GreenKedamaTimeline, AfterAHundredSecondsItWalksAtThePlayerThroughBlocks) {
  KedamaRig rig(Field(14));
  rig.player.SetPosition(3.0f, 1.0f);
  Handle<GreenKedama> green = rig.Add<GreenKedama>(10, 1);
  rig.Plays(2);
  while (green->mode == GreenKedama::kLeaping) rig.Play();
  green->life = GreenKedama::kTiredLife;
  rig.Plays(10);
  EXPECT_EQ(green->vx, -1.0f / 32.0f);
  EXPECT_LT(green->bottom, 1.0f);  // through the floor
}

// The shooter's phase in each frame.
std::vector<int> Phases(KedamaRig& rig, const ShooterKedama& shooter, int frames) {
  std::vector<int> phases;
  for (int frame = 0; frame < frames; ++frame) {
    rig.Play();
    phases.push_back(shooter.phase);
  }
  return phases;
}

TEST(ShooterKedamaTimeline, Cycles91_61_121_61WithTheShotInTheMiddle) {
  KedamaRig rig(Field(14));
  rig.player.SetPosition(14.0f, 1.0f);
  Handle<ShooterKedama> shooter = rig.Add<ShooterKedama>(5, 1, 0, 0);
  std::vector<int> phases, shots;
  for (int frame = 0; frame < 900; ++frame) {
    const std::size_t bullets = MapOf(rig).bullets.size();
    rig.Play();
    phases.push_back(shooter->phase);
    if (MapOf(rig).bullets.size() > bullets) shots.push_back(frame);
  }
  std::vector<std::pair<int, int>> runs;
  for (std::size_t i = 0; i < phases.size(); ++i) {
    if (runs.empty() || runs.back().first != phases[i]) runs.push_back({phases[i], 0});
    ++runs.back().second;
  }
  ASSERT_GE(runs.size(), 6u);
  EXPECT_EQ(runs[0], std::make_pair(0, 90));  // counted from its making
  EXPECT_EQ(runs[1], std::make_pair(1, 61));
  EXPECT_EQ(runs[2], std::make_pair(2, 121));
  EXPECT_EQ(runs[3], std::make_pair(3, 61));
  EXPECT_EQ(runs[4], std::make_pair(0, 91));
  ASSERT_GE(shots.size(), 2u);
  EXPECT_EQ(shots[0], 90 + 61 + 60);
  auto* shot = dynamic_cast<StraightBullet*>(MapOf(rig).bullets.front().Get());
  ASSERT_NE(shot, nullptr);
  EXPECT_GT(shot->vx, 0.0f);  // aimed at the player on the right
  EXPECT_NEAR(std::hypot(shot->vx, shot->vy), 1.0f / 16.0f, 1e-6f);
}

TEST(ShooterKedamaTimeline, StaysHiddenWhileThePlayerIsNearItsPipe) {
  KedamaRig rig(Field(14));
  rig.player.SetPosition(5.5f, 1.0f);
  Handle<ShooterKedama> shooter = rig.Add<ShooterKedama>(5, 1, 0, 0);
  for (int phase : Phases(rig, *shooter, 400)) ASSERT_EQ(phase, ShooterKedama::kHidden);
  EXPECT_EQ(shooter->bottom, 0.75f);  // a quarter tile into the pipe
  rig.player.SetPosition(9.0f, 1.0f);
  EXPECT_EQ(Phases(rig, *shooter, 1).back(), ShooterKedama::kComingOut);
}

TEST(ShooterKedamaTimeline, AfterALongWaitOutOfViewItRisesInItsFirstActiveFrame) {
  KedamaRig rig(Field(14, '#', 80));
  Handle<ShooterKedama> shooter = rig.Add<ShooterKedama>(60, 1, 0, 0);
  Phases(rig, *shooter, 200);
  EXPECT_EQ(shooter->state, kActorWaiting);
  rig.stage.state->camera->viewX = 45.0f;
  EXPECT_EQ(Phases(rig, *shooter, 1).back(), ShooterKedama::kComingOut);
}

TEST(ShooterKedamaTimeline, ASpawnedOneEndsAfterOneCycle) {
  KedamaRig rig(Field(14));
  rig.player.SetPosition(14.0f, 1.0f);
  Handle<ShooterKedama> shooter = rig.Add<ShooterKedama>(5, 1, 1, 1);
  rig.Plays(90 + 61 + 121 + 61);
  EXPECT_EQ(shooter->state, kActorActive);
  EXPECT_EQ(MapOf(rig).actors.size(), 1u);
  rig.Play();
  EXPECT_EQ(MapOf(rig).actors.size(), 0u);
  EXPECT_EQ(MapOf(rig).bullets.size(), 1u);
  shooter->Reset();
  EXPECT_EQ(shooter->state, kActorFinished);
}

// The drawn quad's edges as the device got them (top-corner and
// bottom-corner y) and the texture's v at those corners.
struct ClippedQuad {
  float topY, bottomY, vTop, vBottom;
};

ClippedQuad DrawnShooter(KedamaRig& rig) {
  rig.drawActors = true;
  rig.stage.engine->Draw();
  const HeadlessRenderDevice& device = rig.stage.engine->Device();
  for (const DrawCall& call : device.Draws()) {
    if (HeadlessRenderDevice::TextureOf(call).find("k-green") == std::string::npos) continue;
    const Vertex* v = device.VerticesOf(call);  // corners left-top, right-top, left-bottom, right-bottom
    return {v[0].y, v[2].y, v[0].v, v[2].v};
  }
  return {0.0f, 0.0f, -1.0f, -1.0f};
}

TEST(ShooterKedamaDrawing, OnlyThePartOutOfThePipeShowsCutAtItsMouth) {
  for (const int ceiling : {0, 1}) {
    KedamaRig rig(Field(14));
    rig.player.SetPosition(14.0f, 1.0f);
    rig.Add<ShooterKedama>(5, ceiling == 0 ? 1 : 8, ceiling, 0);
    rig.Plays(90);
    EXPECT_EQ(DrawnShooter(rig).vTop, -1.0f) << "hidden: nothing drawn";
    rig.Plays(31);  // half a tile out: 40 of the picture's 64 pixels show
    const ClippedQuad half = DrawnShooter(rig);
    EXPECT_NEAR(std::fabs(half.topY - half.bottomY), 40.0f, 0.01f) << ceiling;
    EXPECT_NEAR(ceiling == 0 ? half.vBottom : half.vTop, 0.625f, 1e-5f) << ceiling;
    EXPECT_EQ(ceiling == 0 ? half.vTop : half.vBottom, 0.0f) << ceiling;  // the ceiling's upside down
    rig.Plays(15);
    const ClippedQuad more = DrawnShooter(rig);
    // The edge at the mouth stays; the other moves out by 8 pixels.
    EXPECT_EQ(ceiling == 0 ? more.bottomY : more.topY, ceiling == 0 ? half.bottomY : half.topY);
    EXPECT_NEAR(std::fabs(more.topY - more.bottomY), 48.0f, 0.01f);
  }
}

}  // namespace
