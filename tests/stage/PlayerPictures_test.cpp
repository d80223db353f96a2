// Which picture the player shows, on which quad, and how the sets turn.
#include <gtest/gtest.h>

#include <string>

#include "engine/Sprite.h"
#include "tests/support/stage/StageFixture.h"

namespace {

// Corners in view pixels, in the sprite's order (left-top, right-top,
// left-bottom, right-bottom), for a player centred at x 332 standing at 64.
struct Quad {
  // Corner x in view pixels, in the sprite's corner order.
  float x[4];
  float y[4];
};
// kPlain is 64 × 64. The wide quads are 128 wide on the same centre, and the tall quads are 128
// high. The forward ones shift 32 toward the facing side. kLowWide is 128 × 64, 16 lower. The left
// and turned variants swap the x of each pair to mirror the picture.
constexpr Quad kPlain = {{300, 364, 300, 364}, {128, 128, 64, 64}};
constexpr Quad kPlainLeft = {{364, 300, 364, 300}, {128, 128, 64, 64}};
constexpr Quad kWide = {{268, 396, 268, 396}, {128, 128, 64, 64}};
constexpr Quad kWideTurned = {{396, 268, 396, 268}, {128, 128, 64, 64}};
constexpr Quad kTallWide = {{268, 396, 268, 396}, {192, 192, 64, 64}};
constexpr Quad kTallForward = {{300, 428, 300, 428}, {192, 192, 64, 64}};
constexpr Quad kTallForwardLeft = {{364, 236, 364, 236}, {192, 192, 64, 64}};
constexpr Quad kLowWide = {{268, 396, 268, 396}, {112, 112, 48, 48}};

// One table row. The defaults describe a player on the ground, facing right, with no attack,
// gauge, orb pose, load or vertical speed.
struct Look {
  const char* what;
  int form;
  int state;
  int mode = kModeOnGround;
  bool facingLeft = false;
  bool crouching = false;
  bool carrying = false;
  int attackTimer = 0;
  int pMeter = 0;
  int orbPose = 0;
  float vy = 0.0f;
  const char* picture = nullptr;  // null: nothing drawn
  Quad quad = kPlain;
};

// Fills only the label, form, state, picture and quad. Every other field keeps its default.
Look Make(const char* what, int form, int state, const char* picture, Quad quad = kPlain) {
  Look look;
  look.what = what;
  look.form = form;
  look.state = state;
  look.picture = picture;
  look.quad = quad;
  return look;
}

// Applies the change to a copy and returns it, so a table row can be built in one expression.
template <class Change> Look With(Look look, Change change) {
  change(look);
  return look;
}

TEST(PlayerPictures, ThePictureAndQuadOfEachFormAndState) {
  EngineStage stage;
  Player& player = stage.state->player;
  // The rows show the priorities: hip drop and crouching before carrying, and carrying before the
  // plain state picture. Braking shows the picture turned, so facing right uses the left quad.
  // Attack timer 3 strikes and 7 winds up. Dark form shows the rising picture only for vy above 0.
  // Free flight is still drawn when dead.
  const Look looks[] = {
      With(Make("hip drop", kFormNormal, kStateHipDrop, "Img\\Kelvra\\n_spin1.png"),
           [](Look& l) { l.mode = kModeHipDrop; }),
      With(Make("crouching", kFormNormal, kStateStanding, "Img\\Kelvra\\n_sit.png"),
           [](Look& l) { l.crouching = true; }),
      With(Make("standing, carrying", kFormNormal, kStateStanding, "Img\\Kelvra\\n_h_dash1.png"),
           [](Look& l) { l.carrying = true; }),
      Make("standing", kFormNormal, kStateStanding, "Img\\Kelvra\\n_stand.png"),
      With(Make("standing, facing left", kFormNormal, kStateStanding, "Img\\Kelvra\\n_stand.png", kPlainLeft),
           [](Look& l) { l.facingLeft = true; }),
      With(Make("in the air, carrying", kFormNormal, kStateInAir, "Img\\Kelvra\\n_h_dash1.png"),
           [](Look& l) { l.carrying = true; }),
      Make("in the air", kFormNormal, kStateInAir, "Img\\Kelvra\\n_jump.png"),
      Make("walking", kFormNormal, kStateWalking, "Img\\Kelvra\\n_dash1.png"),
      Make("braking", kFormNormal, kStateBraking, "Img\\Kelvra\\n_brake.png", kPlainLeft),
      With(Make("braking, facing left: turned to the right", kFormNormal, kStateBraking, "Img\\Kelvra\\n_brake.png",
                kPlain),
           [](Look& l) { l.facingLeft = true; }),
      Make("dead", kFormNormal, kStateDead, nullptr),
      With(Make("swing striking", kFormBroom, kStateStanding, "Img\\Kelvra\\b_attack2.png", kTallForward),
           [](Look& l) { l.attackTimer = 3; }),
      With(Make("swing striking, facing left", kFormBroom, kStateStanding, "Img\\Kelvra\\b_attack2.png",
                kTallForwardLeft),
           [](Look& l) {
             l.attackTimer = 3;
             l.facingLeft = true;
           }),
      With(Make("swing winding up", kFormBroom, kStateInAir, "Img\\Kelvra\\b_attack1.png", kTallWide),
           [](Look& l) { l.attackTimer = 7; }),
      Make("broom in the air", kFormBroom, kStateInAir, "Img\\Kelvra\\b_jump.png", kWide),
      With(Make("broom full gauge", kFormBroom, kStateWalking, "Img\\Kelvra\\b_boon1.png", kWide),
           [](Look& l) { l.pMeter = kFullPMeter; }),
      With(Make("broom full gauge, carrying", kFormBroom, kStateWalking, "Img\\Kelvra\\b_h_dash1.png"),
           [](Look& l) {
             l.pMeter = kFullPMeter;
             l.carrying = true;
           }),
      Make("broom braking", kFormBroom, kStateBraking, "Img\\Kelvra\\b_brake.png", kWideTurned),
      Make("broom hover", kFormBroom, kStateBroomHover, "Img\\Kelvra\\b_glide1.png", kWide),
      Make("broom flight", kFormBroom, kStateBroomFlight, "Img\\Kelvra\\b_hikou1.png", kWide),
      With(Make("orb thrown", kFormOrb, kStateWalking, "Img\\Kelvra\\h_atack.png"), [](Look& l) { l.orbPose = 2; }),
      With(Make("orb braking, carrying", kFormOrb, kStateBraking, "Img\\Kelvra\\h_h_dash1.png"),
           [](Look& l) { l.carrying = true; }),
      Make("orb in the air", kFormOrb, kStateInAir, "Img\\Kelvra\\h_jump.png"),
      With(Make("dark rising", kFormDark, kStateInAir, "Img\\Kelvra\\r_jump.png"), [](Look& l) { l.vy = 0.1f; }),
      Make("dark falling", kFormDark, kStateInAir, "Img\\Kelvra\\r_jump_f.png"),
      Make("dark braking", kFormDark, kStateBraking, "Img\\Kelvra\\r_dash1.png"),
      Make("dark hover state", kFormDark, kStateBroomHover, nullptr),
      Make("free flight", kFormFreeFlight, kStateInAir, "Img\\Kelvra\\b_hikou1.png", kLowWide),
      Make("free flight, dead", kFormFreeFlight, kStateDead, "Img\\Kelvra\\b_hikou1.png", kLowWide),
  };
  HeadlessRenderDevice& device = stage.engine->Device();
  for (const Look& look : looks) {
    // Reset each row so every quad is measured from the same spot.
    player.SetPosition(10.0f, 2.0f);
    player.form = look.form;
    player.state = look.state;
    player.mode = look.mode;
    player.facing = look.facingLeft ? 0 : 1;
    player.crouching = look.crouching ? 1 : 0;
    // Carrying is any non-null carried actor; the table never looks inside it.
    player.carried.Reset(look.carrying ? new Actor : nullptr);
    player.attackTimer = look.attackTimer;
    // Marks the attack active only for timers 1 to 4, so timer 3 strikes while timer 7 doesn't.
    player.attackActive = look.attackTimer >= 1 && look.attackTimer <= 4 ? 1 : 0;
    player.pMeter = look.pMeter;
    player.orbPose = look.orbPose;
    player.vy = look.vy;
    stage.engine->Draw();
    player.Draw(0.0f, 0.0f);
    const std::vector<DrawCall>& draws = device.Draws();
    // The fixture's main list drew the (empty) tiles: only the player's quad.
    if (look.picture == nullptr) {
      EXPECT_TRUE(draws.empty()) << look.what;
      continue;
    }
    ASSERT_EQ(draws.size(), 1u) << look.what;
    EXPECT_EQ(HeadlessRenderDevice::TextureOf(draws[0]), look.picture) << look.what;
    // The expected quad goes through Sprite's own vertex building, so both sides share one layout.
    Sprite expected;
    for (int i = 0; i < Sprite::kCorners; ++i) {
      expected.cornerX[i] = look.quad.x[i];
      expected.cornerY[i] = look.quad.y[i];
    }
    const Vertex* want = expected.BuildVertices();
    const Vertex* got = device.VerticesOf(draws[0]);
    for (int i = 0; i < Sprite::kCorners; ++i) {
      EXPECT_FLOAT_EQ(got[i].x, want[i].x) << look.what << " corner " << i;
      EXPECT_FLOAT_EQ(got[i].y, want[i].y) << look.what << " corner " << i;
      EXPECT_EQ(got[i].colour, 0xFFFFFFFFu) << look.what;
    }
  }
}

// For every form, invincibility halves the alpha to 0x7F, and visible 0 suppresses the draw
// entirely.
TEST(PlayerPictures, HalfTransparentWhileInvincibleAndHiddenWhenNotVisible) {
  EngineStage stage;
  Player& player = stage.state->player;
  player.SetPosition(3.0f, 1.0f);
  player.state = kStateStanding;
  HeadlessRenderDevice& device = stage.engine->Device();
  for (int form : {kFormNormal, kFormOrb, kFormBroom, kFormDark, kFormFreeFlight}) {
    player.form = form;
    player.invincibility = 5;
    stage.engine->Draw();
    player.Draw(0.0f, 0.0f);
    ASSERT_EQ(device.Draws().size(), 1u) << form;
    EXPECT_EQ(device.VerticesOf(device.Draws()[0])->colour, 0x7FFFFFFFu) << form;
    player.visible = 0;
    stage.engine->Draw();
    player.Draw(0.0f, 0.0f);
    EXPECT_TRUE(device.Draws().empty()) << form;
    // Restored before the next form, which would otherwise draw nothing.
    player.visible = 1;
  }
}

TEST(PlayerPictures, SetsTurnAtTheirOwnPace) {
  EngineStage stage;
  Player& player = stage.state->player;
  PlayerPictures& pictures = player.pictures;
  std::string spins, runs, hovers, flights;
  // The timer runs 5, 4, 3, 2, 1, 0, 0 and so on over the frames, since it is decremented before
  // each Animate.
  player.flightTimer = 6;
  for (int frame = 0; frame < 12; ++frame) {
    if (player.flightTimer > 0) player.flightTimer -= 1;  // as the update does first
    pictures.Animate(player);
    // One digit per frame from each set's current index. The sets are small enough for single
    // digits.
    spins += static_cast<char>('0' + pictures.normal.spin.at.Index());
    runs += static_cast<char>('0' + pictures.broom.run.at.Index());
    hovers += static_cast<char>('0' + pictures.hover.at.Index());
    flights += static_cast<char>('0' + pictures.flight.at.Index());
  }
  EXPECT_EQ(spins, "123012301230");
  EXPECT_EQ(runs, "111122223333");     // every fourth frame, the first at once
  EXPECT_EQ(hovers, "000111122223");   // after four frames
  EXPECT_EQ(flights, "011110101010");  // on timer values 4 and 0, then every frame
  // Rewind puts every set back to its first picture.
  pictures.Rewind();
  EXPECT_EQ(pictures.normal.spin.at.Index(), 0);
  EXPECT_EQ(pictures.flight.at.Index(), 0);
}

}  // namespace
