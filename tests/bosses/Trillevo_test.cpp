// Trillevo's fight on the bench: her talk, the cycle of three ever higher
// jumps with a note on every landing, the colours of her notes, the rings
// she throws out of a knock-down, her contacts, the win by shots, her
// defeat, and the darkness round the player.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "actors/StraightBullet.h"
#include "bosses/BossPhase.h"
#include "bosses/TrillevoBoss.h"
#include "engine/SinTable.h"
#include "engine/headless/HeadlessRenderDevice.h"
#include "tests/bosses/BossBench.h"

namespace {

constexpr int kStage = 3021;

class TrillevoFight : public ::testing::Test {
 protected:
  void SetUp() override {
    bench.Start(kStage);
    trillevo = &bench.Boss<TrillevoBoss>();
  }

  // Her talk in her first update, then her wait of one update; the player
  // out of harm's way from then on.
  void BeginFight() {
    bench.Frame();
    bench.PassTalk();
    bench.Frame();
    ASSERT_EQ(trillevo->phase, kBossFight);
    bench.Hero().invincibility = 1 << 20;
  }

  // The notes in the bullet list, oldest first.
  std::vector<StraightBullet*> Notes() { return OfKind<StraightBullet>(bench.State().CurrentArea()->bullets); }

  // A player over her top, moving down, diving or not; left of her, moving
  // right into her; under her, moving up.
  void FallingPlayer(float left, int state) { bench.HeroMoved(left, trillevo->top - 0.125f, 0.0f, -0.5f, state); }

  BossBench bench;
  TrillevoBoss* trillevo = nullptr;
};

TEST_F(TrillevoFight, TalksInHerFirstUpdateAndFightsAfterAWaitOfOne) {
  bench.Frame();
  EXPECT_TRUE(bench.TalkRuns("Data/Event/TrillevEvent.dat"));
  EXPECT_EQ(trillevo->phase, kBossSetUp);
  bench.PassTalk();
  EXPECT_EQ(trillevo->phase, kBossSetUp);
  bench.Frame();
  EXPECT_EQ(trillevo->phase, kBossFight);
  EXPECT_EQ(trillevo->counter, 0u);
  EXPECT_EQ(bench.State().restartX, 3u) << "no restart point of her own";
}

// Sixty-one updates on the floor, then the three jumps of the cycle in a
// row toward the player, each higher; a note on every landing, aimed at the
// player, its colour the next output of MT19937 seeded with 0 with every
// channel's top bit set.
TEST_F(TrillevoFight, StandsThenJumpsThreeTimesEachHigherWithANoteOnEveryLanding) {
  BeginFight();
  const int stood = bench.FramesUntil([this] { return trillevo->moveState == TrillevoBoss::kJumping; }, 200);
  EXPECT_EQ(stood, 61);
  std::mt19937 colours(0);
  const float kTakeOff[3] = {3.0f / 16.0f, 15.0f / 64.0f, 0.375f};
  float lastPeak = 0.0f;
  for (int jump = 0; jump < 3; ++jump) {
    SCOPED_TRACE("jump " + std::to_string(jump));
    ASSERT_EQ(trillevo->moveState, TrillevoBoss::kJumping);
    EXPECT_EQ(trillevo->speedY, kTakeOff[jump]);
    EXPECT_EQ(trillevo->speedX, trillevo->left > bench.Hero().left ? -1.0f / 16.0f : 1.0f / 16.0f)
        << "toward the player";
    float peak = trillevo->bottom;
    bench.FramesUntil(
        [&] {
          peak = std::max(peak, trillevo->bottom);
          return trillevo->moveState == TrillevoBoss::kStanding;
        },
        300);
    EXPECT_EQ(trillevo->bottom, 3.0f);
    EXPECT_GT(peak, lastPeak + 1.0f);
    lastPeak = peak;
    const std::vector<StraightBullet*> after = Notes();
    ASSERT_FALSE(after.empty());
    const StraightBullet& note = *after.back();
    EXPECT_EQ(note.colour, colours() | 0xFF808080u) << "a new note, coloured by her generator";
    EXPECT_EQ(note.spin, 1);
    EXPECT_EQ(note.width, 0.5f);
    EXPECT_NEAR(std::hypot(note.vx, note.vy), 0.125f, 1e-6f);
    const Player& hero = bench.Hero();
    const float toX = hero.CentreX() - note.CentreX();
    const float toY = hero.CentreY() - note.CentreY();
    EXPECT_NEAR((note.vx * toX + note.vy * toY) / (0.125f * std::hypot(toX, toY)), 1.0f, 1e-4f)
        << "aimed at the player";
    if (jump < 2) {
      bench.Frame();
      EXPECT_EQ(trillevo->moveState, TrillevoBoss::kJumping) << "the next jump at once";
    }
  }
  EXPECT_EQ(bench.FramesUntil([this] { return trillevo->moveState == TrillevoBoss::kJumping; }, 200), 61);
}

TEST_F(TrillevoFight, HerNotesHaveTheSameColoursInEveryFight) {
  std::vector<std::uint32_t> fights[2];
  for (std::vector<std::uint32_t>& colours : fights) {
    bench.Start(kStage);
    trillevo = &bench.Boss<TrillevoBoss>();
    BeginFight();
    for (int landing = 0; landing < 4; ++landing) {
      bench.FramesUntil([this] { return trillevo->moveState == TrillevoBoss::kJumping; }, 200);
      bench.FramesUntil([this] { return trillevo->moveState == TrillevoBoss::kStanding; }, 200);
      colours.push_back(Notes().back()->colour);
    }
  }
  EXPECT_EQ(fights[0], fights[1]);
}

// Each diving stomp knocks her down; 60 updates later she springs up at the
// player with a ring of 8 - stomps left notes spread evenly round the aim;
// the fifth stomp ends the fight, without a ring.
TEST_F(TrillevoFight, AKnockDownThrowsARingOfOneNoteMorePerStomp) {
  BeginFight();
  for (int stomp = 1; stomp <= 5; ++stomp) {
    SCOPED_TRACE("stomp " + std::to_string(stomp));
    bench.FramesUntil([this] { return trillevo->moveState == TrillevoBoss::kStanding && trillevo->bottom == 3.0f; },
                      400);
    bench.State().CurrentArea()->bullets.clear();
    FallingPlayer(trillevo->left, kStateHipDrop);
    trillevo->TouchPlayer(bench.Hero());
    ASSERT_EQ(trillevo->stompsLeft, 5 - stomp);
    ASSERT_EQ(trillevo->moveState, TrillevoBoss::kKnockedDown);
    EXPECT_EQ(bench.Hero().jumpHold, 22) << "the stomp bounce";
    bench.Hero().SetPosition(3.0f, 3.0f);
    bench.Frames(59);
    EXPECT_TRUE(Notes().empty());
    bench.Frame();
    const std::vector<StraightBullet*> ring = Notes();
    if (stomp == 5) {
      EXPECT_EQ(trillevo->phase, kBossDefeat);
      EXPECT_TRUE(ring.empty());
      break;
    }
    EXPECT_EQ(trillevo->speedY, 0.375f);
    ASSERT_EQ(ring.size(), static_cast<std::size_t>(3 + stomp));
    const int aim = ring.front()->heading;
    for (std::size_t k = 0; k < ring.size(); ++k) {
      const int expected = (aim + 4096 * static_cast<int>(k) / static_cast<int>(ring.size())) & 4095;
      const int difference = ((ring[k]->heading - expected) % 4096 + 4096) % 4096;
      EXPECT_TRUE(difference <= 2 || difference >= 4094) << "note " << k << " heading " << ring[k]->heading;
    }
  }
}

// Knocked down she lies on the floor, landed (speed 0): a player falling
// onto her as fast as he falls, not diving, bounces and is pushed aside.
TEST_F(TrillevoFight, APlainLandingOnHerTenFramesIntoAKnockDownBounces) {
  BeginFight();
  bench.FramesUntil([this] { return trillevo->moveState == TrillevoBoss::kStanding && trillevo->bottom == 3.0f; }, 400);
  FallingPlayer(trillevo->left, kStateHipDrop);
  trillevo->TouchPlayer(bench.Hero());
  ASSERT_EQ(trillevo->moveState, TrillevoBoss::kKnockedDown);
  bench.Hero().SetPosition(3.0f, 3.0f);
  bench.Frames(10);
  ASSERT_EQ(trillevo->moveState, TrillevoBoss::kKnockedDown);
  EXPECT_EQ(trillevo->bottom, 3.0f);
  EXPECT_EQ(trillevo->speedY, 0.0f) << "landed from her sink";
  Player& hero = bench.Hero();
  hero.invincibility = 0;
  bench.HeroMoved(trillevo->left + 0.25f, trillevo->top - 0.125f, 0.0f, -0.375f, kStateInAir);
  EXPECT_FALSE(trillevo->TouchPlayer(hero));
  EXPECT_EQ(bench.State().deathFlag, 0);
  EXPECT_EQ(hero.jumpHold, 22) << "the stomp bounce";
  EXPECT_EQ(hero.vx, 0.25f) << "pushed aside";
  EXPECT_EQ(trillevo->stompsLeft, 4);
}

TEST_F(TrillevoFight, ContactsByMoveStateAndDive) {
  enum Contact { kDivingStomp, kPlainStomp, kSide, kFromBelow };
  const struct {
    int phase;
    int move;
    Contact contact;
    int stompsTaken;
    bool hurts;
    bool pushedAside;
  } cases[] = {
      {kBossFight, TrillevoBoss::kStanding, kDivingStomp, 1, false, false},
      {kBossFight, TrillevoBoss::kJumping, kDivingStomp, 1, false, false},
      {kBossFight, TrillevoBoss::kStanding, kPlainStomp, 0, false, false},
      {kBossFight, TrillevoBoss::kKnockedDown, kDivingStomp, 0, false, true},
      {kBossFight, TrillevoBoss::kKnockedDown, kPlainStomp, 0, false, true},
      {kBossFight, TrillevoBoss::kStanding, kSide, 0, true, false},
      {kBossFight, TrillevoBoss::kKnockedDown, kSide, 0, true, false},
      {kBossFight, TrillevoBoss::kJumping, kFromBelow, 0, true, false},
      {kBossDefeat, TrillevoBoss::kStanding, kDivingStomp, 0, false, false},
      {kBossDefeat, TrillevoBoss::kStanding, kSide, 0, false, false},
  };
  BeginFight();
  for (const auto& c : cases) {
    SCOPED_TRACE("phase " + std::to_string(c.phase) + ", move " + std::to_string(c.move) + ", contact " +
                 std::to_string(c.contact));
    Player& hero = bench.Hero();
    hero.invincibility = 0;
    hero.vx = 0.0f;
    bench.State().deathFlag = 0;
    trillevo->phase = c.phase;
    trillevo->moveState = c.move;
    trillevo->stompsLeft = 4;
    trillevo->counter = 7;
    trillevo->speedX = 0.0f;
    trillevo->SetLeft(9.0f);
    trillevo->SetBottom(5.0f);
    switch (c.contact) {
      case kDivingStomp:
      case kPlainStomp: FallingPlayer(9.25f, c.contact == kDivingStomp ? kStateHipDrop : kStateInAir); break;
      case kSide: bench.HeroAtSide(trillevo->left, trillevo->bottom); break;
      case kFromBelow: bench.HeroMoved(9.0f, trillevo->bottom - hero.height + 0.125f, 0.0f, 0.25f, kStateInAir); break;
    }
    const int steps = bench.Plays("Sound\\step.wav");
    EXPECT_FALSE(trillevo->TouchPlayer(hero));
    EXPECT_EQ(trillevo->stompsLeft, 4 - c.stompsTaken);
    EXPECT_EQ(bench.Plays("Sound\\step.wav") - steps, c.stompsTaken);
    EXPECT_EQ(bench.State().deathFlag, c.hurts ? 1 : 0);
    if (c.stompsTaken != 0) {
      EXPECT_EQ(trillevo->moveState, TrillevoBoss::kKnockedDown);
      EXPECT_EQ(trillevo->counter, 0u);
    }
    const bool stomp = (c.contact == kDivingStomp || c.contact == kPlainStomp) && c.phase == kBossFight;
    EXPECT_EQ(hero.jumpHold == 22 && hero.bottom == trillevo->top, stomp) << "the stomp bounce";
    EXPECT_EQ(hero.vx, c.pushedAside ? 0.25f : 0.0f) << "pushed by her knock-down: his left minus hers";
  }
}

// Ordinary shots count down her 127; the 127th ends the fight at her next
// update with 100000 points. Strong shots, and shots that miss, fly on.
TEST_F(TrillevoFight, The127thOrdinaryShotWinsWithTheBonusAndStrongShotsPass) {
  BeginFight();
  const auto shoot = [this](std::uint8_t strong, float offset) {
    return trillevo->StruckByBox(trillevo->CentreX() - 0.25f + offset, trillevo->bottom + 0.5f, 0.5f, 0.5f, 1, strong);
  };
  EXPECT_FALSE(shoot(1, 0.0f));
  EXPECT_FALSE(shoot(0, 2.0f));
  EXPECT_EQ(trillevo->shotsLeft, 127);
  for (int shot = 1; shot <= 126; ++shot) ASSERT_TRUE(shoot(0, 0.0f));
  EXPECT_EQ(bench.Plays("Sound\\kedamaOuch.wav"), 126);
  bench.Frame();
  EXPECT_EQ(trillevo->phase, kBossFight);
  const int score = bench.State().score;
  EXPECT_TRUE(shoot(0, 0.0f));
  EXPECT_EQ(trillevo->shotsLeft, 0);
  bench.Frame();
  EXPECT_EQ(trillevo->phase, kBossDefeat);
  EXPECT_EQ(bench.State().score - score, 100000);
  EXPECT_EQ(trillevo->stompsLeft, 5) << "no stomp needed";
}

// Sinking to the floor until 90, the fall sound, off the screen by 150, and
// then the course clear with both pictures.
TEST_F(TrillevoFight, BeatenSheFliesOffAndHandsOverAt150) {
  BeginFight();
  trillevo->stompsLeft = 0;
  bench.Frame();
  ASSERT_EQ(trillevo->phase, kBossDefeat);
  bench.FramesUntil([this] { return trillevo->counter == 89; }, 100);
  EXPECT_EQ(trillevo->bottom, 3.0f);
  EXPECT_EQ(bench.Plays("Sound\\Fall.wav"), 0);
  bench.Frame();
  EXPECT_EQ(bench.Plays("Sound\\Fall.wav"), 1);
  bench.FramesUntil([this] { return trillevo->counter == 149; }, 100);
  EXPECT_GT(trillevo->bottom, 15.0f) << "flown off the screen";
  EXPECT_EQ(bench.State().goalFlag, 0);
  bench.Frame();
  EXPECT_TRUE(bench.HandedOver());
}

// A miss: she is put back at her place, in the second jump of a cycle; the
// stomps and shots taken stay.
TEST_F(TrillevoFight, AMissPutsHerBackIntoHerSecondJump) {
  BeginFight();
  bench.Frames(100);
  trillevo->stompsLeft = 3;
  trillevo->shotsLeft = 50;
  bench.Miss();
  ASSERT_EQ(bench.Scene().state, StageScene::kPlay);
  // Put back, then updated once as the stage restarts.
  EXPECT_EQ(trillevo->moveState, TrillevoBoss::kJumping);
  EXPECT_EQ(trillevo->jumpKind, 1);
  EXPECT_EQ(trillevo->CentreX(), 14.0f - 1.0f / 16.0f);
  EXPECT_EQ(trillevo->bottom, 3.0f + 3.0f / 16.0f);
  EXPECT_EQ(trillevo->stompsLeft, 3);
  EXPECT_EQ(trillevo->shotsLeft, 50);
}

// The shadow picture round the player's centre, 256 x 128 times stomps left
// + 1/2, and black quads over the rest of the screen; none once she is
// beaten.
TEST_F(TrillevoFight, TheDarknessShrinksWithEachStomp) {
  BeginFight();
  const struct {
    int stompsLeft;
    float width;
    float height;
  } cases[] = {{5, 1408.0f, 704.0f}, {1, 384.0f, 192.0f}, {0, 0.0f, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE("stomps left " + std::to_string(c.stompsLeft));
    trillevo->stompsLeft = c.stompsLeft;
    trillevo->phase = kBossSetUp;  // her next update leaves the count alone
    bench.Hero().SetPosition(9.625f, 5.0f);
    bench.Frame(0, true);
    trillevo->phase = kBossFight;
    const HeadlessRenderDevice& device = bench.runner.engine->Device();
    int shadows = 0;
    int black = 0;
    for (const DrawCall& call : device.Draws()) {
      const Vertex* v = device.VerticesOf(call);
      if (HeadlessRenderDevice::TextureOf(call).find("shadow.png") != std::string::npos) {
        ++shadows;
        const Player& hero = bench.Hero();
        EXPECT_FLOAT_EQ(v[1].x - v[0].x, c.width);
        EXPECT_FLOAT_EQ(v[2].y - v[0].y, c.height);
        EXPECT_FLOAT_EQ((v[0].x + v[1].x) * 0.5f, hero.CentreX() * 32.0f);
        EXPECT_FLOAT_EQ(480.0f - (v[0].y + v[2].y) * 0.5f, hero.CentreY() * 32.0f);
      } else if (HeadlessRenderDevice::TextureOf(call).empty() && v[0].colour == 0xFF000000u) {
        ++black;
      }
    }
    EXPECT_EQ(shadows, c.stompsLeft > 0 ? 1 : 0);
    // The lit window fills the screen at 5 stomps left; at 1 four black
    // bands surround it.
    EXPECT_EQ(black, c.stompsLeft == 1 ? 4 : 0);
  }
}

}  // namespace
