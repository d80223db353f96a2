/*
 * Drives the replay save screen one frame at a time through headless input, audio and a test
 * folder. The screen runs through its states: question, naming, saving, then closing or back to
 * the question. Its date comes from the overridable Today(), which reads gToday, so a test can
 * move the clock in the middle of a run. The helpers hold keys for one frame and release them for
 * another, wait up to 100 frames for a state, and type names from the letter grid.
 */
#include "frontend/ReplaySaveScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/HeadlessAudio.h"
#include "frontend/LivePad.h"
#include "frontend/ReplayFile.h"
#include "tests/frontend/FrontEndFixture.h"
#include "tests/frontend/ReplayFixture.h"

namespace {

constexpr std::uint8_t kKeyRight = 205;
constexpr std::uint8_t kKeyLeftShift = 42;

// The fixture constructor resets this for every test, so one test's change cannot leak into the
// next.
CalendarDate gToday = {2024, 12, 31};

class DatedSaveScreen : public ReplaySaveScreen {
 public:
  using ReplaySaveScreen::ReplaySaveScreen;

 protected:
  CalendarDate Today() override { return gToday; }
};

class ReplaySaveScreenTest : public FrontEndTest {
 protected:
  ReplaySaveScreenTest() {
    gToday = {2024, 12, 31};
    screen.reset(new DatedSaveScreen(LivePad()));
    screen->area = 3;
    screen->column = 2;
    screen->row = 1;
    screen->score = 4321;
    screen->special = 75;
    const std::uint8_t recorded[] = {1, 0, 2, 0, 3, 0};
    screen->recording = ByteBuffer::CopyOf(recorded, sizeof recorded);
  }

  // One frame with the keys held, then one without.
  void Tap(const std::vector<std::uint8_t>& keys) {
    for (std::uint8_t key : keys) HeadlessInputDevices::Current()->SetKey(key, true);
    Frame();
    for (std::uint8_t key : keys) HeadlessInputDevices::Current()->SetKey(key, false);
    Frame();
  }
  // Order: the engine first, so the input the screen reads this frame is already updated, then the
  // screen's logic, then its drawing.
  void Frame() {
    engine->Update();
    screen->Update();
    screen->Draw();
  }
  // Gives up after 100 frames and fails the test if the state was never reached.
  void UntilState(int state) {
    for (int i = 0; i < 100 && screen->state != state; ++i) Frame();
    ASSERT_EQ(state, screen->state);
  }
  // Answers Yes and waits for the letter grid.
  void AnswerYes() {
    UntilState(ReplaySaveScreen::kQuestion);
    Tap({kKeyZ});
    UntilState(ReplaySaveScreen::kNaming);
  }
  // Types the first letters of the grid's top row, then ends on the end cell.
  void TypeAndEnd(int letters) {
    // The first Z types the letter under the cursor, and each later letter moves right and presses
    // Z in the same frame. Twelve letters give the ten-character name that the saving test
    // expects.
    if (letters > 0) Tap({kKeyZ});
    for (int i = 1; i < letters; ++i) Tap({kKeyRight, kKeyZ});
    Tap({kKeyLeftShift});
    Tap({kKeyZ});
  }
  // Only the audio log's sound-effect lines, so music and other output do not disturb the
  // comparison.
  std::vector<std::string> Sounds() { return HeadlessAudioDevice::Current()->Log().Lines("play Sound\\"); }

  std::unique_ptr<DatedSaveScreen> screen;
};

TEST_F(ReplaySaveScreenTest, TheQuestionTakesUpDownCancelAndOkInOrder) {
  struct Case {
    std::vector<std::vector<std::uint8_t>> taps;
    int yes;
    int state;
  };
  // Each case starts a new screen with the default stage fields. The highlight starts on Yes (1),
  // cancel moves it to No without leaving the question, and neither Right nor 203 changes
  // anything.
  const std::vector<Case> cases = {
      {{}, 1, ReplaySaveScreen::kQuestion},
      {{{kKeyDown}}, 0, ReplaySaveScreen::kQuestion},
      {{{kKeyUp}, {kKeyUp}}, 1, ReplaySaveScreen::kQuestion},
      {{{kKeyX}}, 0, ReplaySaveScreen::kQuestion},
      {{{kKeyRight}, {203}}, 1, ReplaySaveScreen::kQuestion},
      {{{kKeyX, kKeyZ}}, 1, ReplaySaveScreen::kPreparing},  // OK is queued first
      {{{kKeyDown}, {kKeyZ}}, 0, ReplaySaveScreen::kClosing},
      {{{kKeyZ}}, 1, ReplaySaveScreen::kPreparing},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    screen.reset(new DatedSaveScreen(LivePad()));
    UntilState(ReplaySaveScreen::kQuestion);
    for (const std::vector<std::uint8_t>& keys : cases[i].taps) Tap(keys);
    EXPECT_EQ(cases[i].yes, screen->yesSelected) << "case " << i;
    EXPECT_EQ(cases[i].state, screen->state) << "case " << i;
  }
}

TEST_F(ReplaySaveScreenTest, NoClosesAfterTwentyFramesAndWritesNothing) {
  UntilState(ReplaySaveScreen::kQuestion);
  Tap({kKeyX});
  // Z stays held from here on. The closing count still ends on time, so a held key does not hold
  // the screen open.
  HeadlessInputDevices::Current()->SetKey(kKeyZ, true);
  Frame();
  ASSERT_EQ(ReplaySaveScreen::kClosing, screen->state);
  // Together with the frame below, this makes 20 frames after the one that entered kClosing before
  // done becomes 1.
  for (int i = 1; i < 20; ++i) {
    Frame();
    EXPECT_EQ(0, screen->done) << i;
  }
  Frame();
  EXPECT_EQ(1, screen->done);
  EXPECT_FALSE(folder.Exists("Replay"));
}

TEST_F(ReplaySaveScreenTest, YesSavesTheShortenedNameUnderTheFirstFreeNumberWithTheShownDate) {
  folder.MakeFolder("Replay");
  // A valid replay at 0000 and a non-replay at 0002 leave 0001 as the first free number.
  ASSERT_TRUE(SaveReplay("Replay\\QDV_Replay0000.rpy", kFixtureFields));
  folder.Write("Replay\\QDV_Replay0002.rpy", "not a replay");
  AnswerYes();
  EXPECT_EQ("Replay\\QDV_Replay0001.rpy", screen->path);
  EXPECT_EQ("File : No.0001", screen->fileLine.Text());
  EXPECT_EQ("2024/12/31", screen->dateLine.Text());
  EXPECT_EQ("3-2-3", screen->stageLine.Text());
  EXPECT_EQ("Score       : 4321", screen->scoreLine.Text());
  EXPECT_EQ("SpecialScore: 75", screen->specialLine.Text());
  // The saved date below is still 2024/12/31, so the date is fixed when the details are shown, not
  // when the file is written.
  gToday = {2025, 1, 1};  // midnight passes while the name is typed
  TypeAndEnd(12);
  EXPECT_EQ("ABCDEFG(ry", screen->name);
  EXPECT_EQ(ReplaySaveScreen::kSaved, screen->state);
  Frame();
  EXPECT_EQ(1, screen->done);

  ReplayFile saved(ReplayFile::kRead);
  ASSERT_TRUE(saved.Load("Replay\\QDV_Replay0001.rpy"));
  EXPECT_EQ("ABCDEFG(ry", saved.GetName());
  EXPECT_EQ(2024, saved.year);
  EXPECT_EQ(12, saved.month);
  EXPECT_EQ(31, saved.day);
  EXPECT_EQ(3u, saved.area);
  EXPECT_EQ(2u, saved.column);
  EXPECT_EQ(1u, saved.row);
  EXPECT_EQ(4321u, saved.score);
  EXPECT_EQ(75u, saved.specialScore);
  const ByteBuffer inputs = saved.GetInputs();
  EXPECT_EQ(std::vector<std::uint8_t>({1, 0, 2, 0, 3, 0}),
            std::vector<std::uint8_t>(inputs.Data(), inputs.Data() + inputs.Size()));
  // The non-replay file at the taken number is left untouched.
  EXPECT_EQ(BytesOf("not a replay"), folder.Read("Replay\\QDV_Replay0002.rpy"));
}

// With no Replay folder present, the save creates it and takes number 0000.
TEST_F(ReplaySaveScreenTest, AShortNameIsKeptAndAMissingFolderIsCreated) {
  AnswerYes();
  TypeAndEnd(3);
  EXPECT_EQ(ReplaySaveScreen::kSaved, screen->state);
  ReplayFile saved(ReplayFile::kRead);
  ASSERT_TRUE(saved.Load("Replay\\QDV_Replay0000.rpy"));
  EXPECT_EQ("ABC", saved.GetName());
}

TEST_F(ReplaySaveScreenTest, AnEmptyNameBringsTheQuestionBackWithItsHighlight) {
  AnswerYes();
  Tap({kKeyX});  // cancel on an empty name ends the entry
  EXPECT_EQ(ReplaySaveScreen::kBackToQuestion, screen->state);
  UntilState(ReplaySaveScreen::kQuestion);
  EXPECT_EQ(1, screen->yesSelected);
  EXPECT_EQ(0, screen->done);
  // Going back to the question writes nothing, and not even the folder is created.
  EXPECT_FALSE(folder.Exists("Replay"));
}

TEST_F(ReplaySaveScreenTest, AFailedWriteSoundsCancelAndAsksAgain) {
  // A plain file named Replay blocks creating the folder, so the write fails.
  folder.Write("Replay", "a plain file where the folder should be");
  AnswerYes();
  TypeAndEnd(2);
  EXPECT_EQ(ReplaySaveScreen::kBackToQuestion, screen->state);
  // Exactly one cancel sound, and the blocking file keeps its contents.
  EXPECT_EQ(std::vector<std::string>{"play Sound\\cancel.wav once"}, Sounds());
  UntilState(ReplaySaveScreen::kQuestion);
  EXPECT_EQ(0, screen->done);
  EXPECT_EQ(BytesOf("a plain file where the folder should be"), folder.Read("Replay"));
}

}  // namespace
