// The course clear: the tally, the phases with and without the walk, the
// pictures it shows and the slide of the tally lines.
#include <gtest/gtest.h>

#include <string>

#include "engine/TaskManager.h"
#include "engine/TextureManager.h"
#include "engine/headless/HeadlessRenderDevice.h"
#include "stage/CourseClear.h"
#include "tests/stage/ScriptedPad.h"
#include "tests/support/stage/StageFixture.h"

namespace {

// Owns a stage with the player at (10, 2) and the goal at (9.5, 2), builds course clears on it and
// drives them one update at a time with a scripted pad.
class ClearStage {
 public:
  ClearStage() {
    stage.state->player.input = pad;
    stage.state->player.SetPosition(10.0f, 2.0f);
    stage.state->goalX = 9.5f;
    stage.state->goalY = 2.0f;
  }
  // Each call replaces the current clear and adds a new draw hook; noWalk and keepMapPicture go
  // straight to the CourseClear constructor.
  CourseClear& Make(std::uint8_t noWalk = 0, std::uint8_t keepMapPicture = 0) {
    clear = std::make_unique<CourseClear>(stage.state.get(), pad, noWalk, keepMapPicture);
    CourseClear* drawn = clear.get();
    // The hook holds only a raw pointer to the clear, so it has to stop drawing before the clear
    // is destroyed.
    drawer = gTaskManager->Add(new DrawHook([drawn] { drawn->Draw(); }));
    return *clear;
  }
  // The held buttons are set before the pad's own update, so the clear sees them in this same
  // update.
  void Update(PadFrame held = 0) {
    pad->Hold(held);
    pad->Update();
    clear->Update();
  }
  // Updates until the phase changes (at most limit); the updates made.
  int UpdatesInPhase(int limit = 1000) {
    const int phase = clear->phase;
    int updates = 0;
    // The count includes the update that changes the phase, and limit stops a phase that never
    // ends from hanging the test.
    while (clear->phase == phase && updates < limit) {
      Update();
      ++updates;
    }
    return updates;
  }
  // Counts the draws of Img\char.png in one drawn frame, which the tally tests take as the number
  // of text glyphs shown.
  int CharDraws() {
    int count = 0;
    for (const DrawCall& call : stage.DrawFrame())
      if (HeadlessRenderDevice::TextureOf(call) == "Img\\char.png") ++count;
    return count;
  }
  // Marks the hook dead in the body, before the members are destroyed, because its draw calls into
  // the clear through a raw pointer.
  ~ClearStage() {
    if (drawer) drawer->dead = 1;
  }

  EngineStage stage;
  Handle<ScriptedPad> pad{new ScriptedPad};
  std::unique_ptr<CourseClear> clear;
  Handle<DrawHook> drawer;
};

TEST(CourseClear, TallyOfTheBonusesAndTheLines) {
  struct Case {
    const char* what;
    int lives, stars, starsInStage, time, score;
    int newScore, special;
    const char* starsLine;
    const char* timeLine;
    const char* specialStarsLine;
  };
  // The first case sums 5000 + 3 × 10000 for lives + 160 for stars + 120 × 100 for time = 47160. A
  // time of -1 or below zero adds nothing. The special score is 10 per life plus a stars part, 25
  // for half the stars and 50 for all, and 0 when the stage has no stars.
  const Case cases[] = {
      {"half the stars", 3, 4, 8, 120, 5000, 47160, 55, "Starts =    160", "Time =  12000", "Starts =   25"},
      {"no stars in the stage", 2, 0, 0, 100, 0, 30000, 20, "Starts =      0", "Time =  10000", "Starts =    0"},
      {"every star", 5, 10, 10, 0, 100, 51100, 100, "Starts =   1000", "Time =      0", "Starts =   50"},
      {"no time limit", 1, 0, 3, -1, 0, 10000, 10, "Starts =      0", "Time =      0", "Starts =    0"},
      {"time below zero", 1, 0, 3, -5, 0, 10000, 10, "Starts =      0", "Time =      0", "Starts =    0"},
  };
  for (const Case& c : cases) {
    ClearStage clearStage;
    GameState& state = *clearStage.stage.state;
    state.lives = c.lives;
    state.starsCollected = c.stars;
    state.starsInStage = c.starsInStage;
    state.timeLeft = c.time;
    state.score = c.score;
    // The tally happens when the clear is built, so the new score and the special score are in the
    // state before any update.
    CourseClear& clear = clearStage.Make();
    EXPECT_EQ(clear.newScore, c.newScore) << c.what;
    EXPECT_EQ(state.score, c.newScore) << c.what;
    EXPECT_EQ(state.specialScore, c.special) << c.what;
    EXPECT_EQ(clear.scoreBefore.Text(), std::to_string(c.score)) << c.what;
    EXPECT_EQ(clear.starsLine.Text(), c.starsLine) << c.what;
    EXPECT_EQ(clear.timeLine.Text(), c.timeLine) << c.what;
    EXPECT_EQ(clear.specialStarsLine.Text(), c.specialStarsLine) << c.what;
  }

  ClearStage clearStage;
  GameState& state = *clearStage.stage.state;
  state.lives = 3;
  state.score = 5000;
  CourseClear& first = clearStage.Make();
  // With no time or stars set, the first tally is 5000 + 3 × 10000 = 35000.
  EXPECT_EQ(first.livesLine.Text(), "Kelvra =  30000");
  EXPECT_EQ(first.newScoreLine.Text(), " 35000");
  EXPECT_EQ(first.specialLivesLine.Text(), "Kelvra =   30");
  EXPECT_EQ(first.specialScoreLine.Text(), "  30");
  // A clear built again in the same play (its goal shared a frame with a
  // warp) starts from the score before the first tally.
  state.lives = 2;
  // 2 × 10000 is added to the remembered 5000, not to the 35000 now in the state.
  EXPECT_EQ(clearStage.Make().newScore, 25000);
  EXPECT_EQ(state.score, 25000);
  state.ResetForRestart();  // a reload forgets it
  // After the reset the tally starts from the state's current 25000: 25000 + 20000 = 45000.
  EXPECT_EQ(clearStage.Make().newScore, 45000);
}

TEST(CourseClear, GlideWalkJingleSpinAndTheConfirmingButton) {
  ClearStage stage;
  stage.stage.state->player.SetPosition(10.0f, 3.0f);  // above the goal and right of it
  CourseClear& clear = stage.Make();
  // The first update picks the phase; with the player one tile above the goal's y, the figure
  // glides down first.
  stage.Update();
  EXPECT_EQ(clear.phase, CourseClear::kGlide);
  EXPECT_EQ(stage.UpdatesInPhase(), 32);  // one tile at 1/32 a frame
  EXPECT_FLOAT_EQ(clear.figureY, 2.0f);
  // Walks until its right edge (10.75) is at the goal's x (9.5).
  EXPECT_EQ(stage.UpdatesInPhase(), 41);
  EXPECT_FLOAT_EQ(clear.figureX + clear.figureWidth, 9.5f);
  // The goal sound has played once the walk ends, and no screen capture exists yet.
  EXPECT_EQ(stage.stage.Plays("Sound\\goal.wav"), 1);
  EXPECT_FALSE(clear.screenCapture1.GetTexture());
  // The jingle lasts 121 updates. Leaving it takes two separate screen captures and sets the tally
  // counter to 2.
  EXPECT_EQ(stage.UpdatesInPhase(), 121);
  EXPECT_EQ(clear.phase, CourseClear::kSpinAway);
  ASSERT_TRUE(clear.screenCapture1.GetTexture());
  ASSERT_TRUE(clear.screenCapture2.GetTexture());
  EXPECT_NE(clear.screenCapture1.GetTexture().Get(), clear.screenCapture2.GetTexture().Get());
  EXPECT_EQ(clear.tallyCounter, 2);
  // Spinning away takes 61 updates before the clear waits for the button.
  EXPECT_EQ(stage.UpdatesInPhase(), 61);
  EXPECT_EQ(clear.phase, CourseClear::kWaiting);
  // The button counts only once the arrival count has passed 120.
  while (clear.arrivalCounter < 120)
    stage.Update(clear.arrivalCounter % 2 != 0 ? Buttons({CourseClear::kConfirmButton}) : PadFrame{0});
  // Presses made while the arrival count was below 120 were ignored, so done is still 0.
  EXPECT_EQ(clear.done, 0);
  // A release first, so the next hold counts as a fresh press.
  stage.Update();
  stage.Update(Buttons({CourseClear::kConfirmButton}));
  EXPECT_EQ(clear.done, 1);
  // Without keepMapPicture, the map picture is still held once the clear is done.
  EXPECT_TRUE(stage.stage.state->mapPicture);

  // Left of the goal already: no walk, the jingle at once.
  ClearStage left;
  left.stage.state->player.SetPosition(8.0f, 1.0f);
  CourseClear& near = left.Make();
  // At (8, 1) the player is below the goal's y, so the glide is skipped and the walk phase lasts a
  // single update.
  left.Update();
  EXPECT_EQ(near.phase, CourseClear::kWalk);
  left.Update();
  EXPECT_EQ(near.phase, CourseClear::kJingle);
}

TEST(CourseClear, WithoutTheWalk) {
  ClearStage boss;
  // With noWalk, the first update goes straight to the jingle with the goal sound. It loads the
  // goal backdrop but no standing picture and leaves the tally at 0.
  CourseClear& cleared = boss.Make(1, 0);
  boss.Update();
  EXPECT_EQ(cleared.phase, CourseClear::kJingle);
  EXPECT_EQ(boss.stage.Plays("Sound\\goal.wav"), 1);
  EXPECT_EQ(cleared.tallyCounter, 0);
  EXPECT_TRUE(cleared.goalBackdrop.GetTexture());
  EXPECT_FALSE(cleared.standPicture.GetTexture());

  ClearStage ending;
  // A captured map picture is held in the state, to be dropped once this clear is done.
  ending.stage.state->mapPicture = gTextureManager->CaptureScreen(0, 0, false);
  // With keepMapPicture as well, the first update jumps to spinning away with the tally at 2 and
  // plays no goal sound.
  CourseClear& final = ending.Make(1, 1);
  ending.Update();
  EXPECT_EQ(final.phase, CourseClear::kSpinAway);
  EXPECT_EQ(final.tallyCounter, 2);
  EXPECT_EQ(ending.stage.Plays("Sound\\goal.wav"), 0);
  while (final.arrivalCounter <= 120) ending.Update();
  ending.Update(Buttons({CourseClear::kConfirmButton}));
  EXPECT_EQ(final.done, 1);
  EXPECT_FALSE(ending.stage.state->mapPicture);  // the ending lets it go
}

TEST(CourseClear, PicturesByFormAndGoal) {
  struct Case {
    int form;
    std::uint8_t otherGoal;
    const char* figure;  // null: the form has no figure pictures
    const char* goal1;
    const char* goal3;
  };
  // Normal, orb and broom forms have figure picture prefixes; dark and free flight have none. The
  // other-goal flag swaps the kinokoa goal pictures for the wobbloa ones.
  const Case cases[] = {
      {kFormNormal, 0, "Img\\Kelvra\\n_", "Img\\Object\\kinokoa1.png", "Img\\Object\\akuma_011.png"},
      {kFormOrb, 1, "Img\\Kelvra\\h_", "Img\\Object\\wobbloa1.png", "Img\\Object\\wobbloa_goal.png"},
      {kFormBroom, 0, "Img\\Kelvra\\b_", "Img\\Object\\kinokoa1.png", "Img\\Object\\akuma_011.png"},
      {kFormDark, 0, nullptr, "Img\\Object\\kinokoa1.png", "Img\\Object\\akuma_011.png"},
      {kFormFreeFlight, 1, nullptr, "Img\\Object\\wobbloa1.png", "Img\\Object\\wobbloa_goal.png"},
  };
  for (const Case& c : cases) {
    ClearStage stage;
    stage.stage.state->player.form = c.form;
    stage.stage.state->otherGoalFlag = c.otherGoal;
    CourseClear& clear = stage.Make();
    // One update loads the pictures for the chosen form and goal.
    stage.Update();
    const auto texture = [](const std::string& path) { return gTextureManager->Get(path).Get(); };
    EXPECT_EQ(clear.goalFigure1.GetTexture().Get(), texture(c.goal1)) << c.form;
    EXPECT_EQ(clear.goalFigure3.GetTexture().Get(), texture(c.goal3)) << c.form;
    const std::string figure = c.figure ? c.figure : "";
    // The sixth run picture should be the form's dash6.png, or hold no texture when the form has
    // no pictures.
    EXPECT_EQ(clear.runPictures[5].GetTexture().Get(), c.figure ? texture(figure + "dash6.png") : nullptr) << c.form;
    EXPECT_EQ(clear.jumpPicture.GetTexture().Get(), c.figure ? texture(figure + "jump.png") : nullptr) << c.form;
    // The gliding figure: drawn with its picture, or not at all.
    int kelvra = 0;
    // No draw call may carry an empty texture name, so a form without pictures must skip its
    // figure rather than draw it blank.
    for (const DrawCall& call : stage.stage.DrawFrame()) {
      const std::string drawn = HeadlessRenderDevice::TextureOf(call);
      EXPECT_FALSE(drawn.empty()) << c.form;
      kelvra += drawn.find("Kelvra") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(kelvra, c.figure ? 1 : 0) << c.form;
  }
}

TEST(CourseClear, TallyLinesSlideInAndTheNotesShowWhenEarned) {
  struct Slide {
    int tally, group;
    float offset;
  };
  // The expected offsets fit 320 × (1 − (tally − 10 × group) / 30), reaching 0 after 30 tally
  // updates. Group 1 at tally 25 gives 320 × 0.5 = 160, and group 4 at 60 gives 106.67.
  const Slide slides[] = {{1, 0, 309.333333f}, {10, 1, 320.0f}, {25, 1, 160.0f},    {30, 0, 0.0f},
                          {40, 1, 0.0f},       {70, 4, 0.0f},   {60, 4, 106.66666f}};
  for (const Slide& s : slides)
    EXPECT_NEAR(CourseClear::SlideOffset(s.tally, s.group), s.offset, 0.001f) << s.tally << " " << s.group;

  // The high score equal to the new score: no record note.
  struct Case {
    int highScore;
    int lives, stars, starsInStage;
    int notes;  // glyphs of the blinking notes
  };
  // In the first case the new score is 1 × 10000 = 10000, equal to the high score. A high score of
  // 9999 below it shows a 12-glyph note. The third case, with every star taken and the high score
  // at 60000, shows 9.
  const Case cases[] = {{10000, 1, 0, 0, 0}, {9999, 1, 0, 0, 12}, {60000, 5, 2, 2, 9}};
  for (const Case& c : cases) {
    ClearStage stage;
    GameState& state = *stage.stage.state;
    state.highScore = c.highScore;
    state.lives = c.lives;
    state.starsCollected = c.stars;
    state.starsInStage = c.starsInStage;
    state.timeLeft = 0;
    state.score = 0;
    // Both flags are set, so the tally starts at 2 on the first update with no walk or jingle to
    // wait through.
    CourseClear& clear = stage.Make(1, 1);
    stage.Update();
    while (clear.tallyCounter <= 180) stage.Update();
    // Past tally 180 every line is in. Setting the tally back to 120 hides what appears after it,
    // so the glyph difference is the notes plus 6 and 4 for the two results.
    const int lines = stage.CharDraws();
    clear.tallyCounter = 120;
    EXPECT_EQ(lines - stage.CharDraws(), c.notes + 6 + 4) << c.highScore;  // and the two results
  }
}

}  // namespace
