// The pause menu: its input table, the music it pauses and resumes, and how
// it draws.
#include <gtest/gtest.h>

#include "engine/MusicManager.h"
#include "engine/TextureManager.h"
#include "engine/headless/HeadlessAudio.h"
#include "stage/PauseMenu.h"
#include "tests/stage/ScriptedPad.h"
#include "tests/support/stage/StageFixture.h"
#include "tools/datagen/OggTune.h"

namespace {

// Pad button numbers passed to Buttons() for OK, cancel and pause.
constexpr int kOk = 4;
constexpr int kCancel = 5;
constexpr int kPause = 6;

TEST(PauseMenu, InputTable) {
  // One row of the table: the row selected before the update, the buttons held for that single
  // frame, and what the frame should leave behind.
  struct Case {
    const char* what;
    int selection;
    PadFrame pressed;
    int endSelection;
    int result;  // 0: still open
    // Number of cursor.wav plays caused by this frame alone.
    int cursorSounds;
  };
  // Rows run in the order resume, quit, give up, and wrap at both ends. Every key is judged
  // against the row the frame started on. So up then down from resume first sets give up, then
  // sets quit from resume, plays two cursor sounds and ends on quit. Cancel or pause held
  // alongside OK always gives resume.
  const Case cases[] = {
      {"OK on resume", PauseMenu::kRowResume, Buttons({kOk}), PauseMenu::kRowResume, kPauseResume, 0},
      {"down and OK take the row of the frame's start", PauseMenu::kRowResume, Buttons({kButtonDown, kOk}),
       PauseMenu::kRowQuit, kPauseResume, 1},
      {"up from resume wraps to give up", PauseMenu::kRowResume, Buttons({kButtonUp}), PauseMenu::kRowGiveUp, 0, 1},
      {"up then down in one frame", PauseMenu::kRowResume, Buttons({kButtonUp, kButtonDown}), PauseMenu::kRowQuit, 0,
       2},
      {"down from resume", PauseMenu::kRowResume, Buttons({kButtonDown}), PauseMenu::kRowQuit, 0, 1},
      {"up from quit", PauseMenu::kRowQuit, Buttons({kButtonUp}), PauseMenu::kRowResume, 0, 1},
      {"down from quit", PauseMenu::kRowQuit, Buttons({kButtonDown}), PauseMenu::kRowGiveUp, 0, 1},
      {"up from give up", PauseMenu::kRowGiveUp, Buttons({kButtonUp}), PauseMenu::kRowQuit, 0, 1},
      {"down from give up wraps to resume", PauseMenu::kRowGiveUp, Buttons({kButtonDown}), PauseMenu::kRowResume, 0, 1},
      {"OK on quit", PauseMenu::kRowQuit, Buttons({kOk}), PauseMenu::kRowQuit, kPauseQuit, 0},
      {"OK on give up", PauseMenu::kRowGiveUp, Buttons({kOk}), PauseMenu::kRowGiveUp, kPauseGiveUp, 0},
      {"cancel beats quit", PauseMenu::kRowQuit, Buttons({kOk, kCancel}), PauseMenu::kRowQuit, kPauseResume, 0},
      {"pause beats give up", PauseMenu::kRowGiveUp, Buttons({kOk, kPause}), PauseMenu::kRowGiveUp, kPauseResume, 0},
      {"cancel alone", PauseMenu::kRowGiveUp, Buttons({kCancel}), PauseMenu::kRowGiveUp, kPauseResume, 0},
  };
  // One stage serves every case. pauseResult is reset per case because the menu only writes it
  // when it closes.
  EngineStage stage;
  for (const Case& c : cases) {
    Handle<ScriptedPad> pad(new ScriptedPad);
    // A fresh pad and menu per case, so no held button or done flag leaks into the next case.
    PauseMenu menu(stage.state.get(), pad);
    stage.state->pauseResult = 0;
    menu.selection = c.selection;
    // Play count taken before the update, so the difference counts only this case's sounds.
    const int cursors = stage.Plays("Sound\\cursor.wav");
    pad->Hold(c.pressed);
    pad->Update();
    menu.Update();
    EXPECT_EQ(menu.selection, c.endSelection) << c.what;
    EXPECT_EQ(menu.done, c.result != 0 ? 1 : 0) << c.what;
    EXPECT_EQ(stage.state->pauseResult, c.result) << c.what;
    EXPECT_EQ(stage.Plays("Sound\\cursor.wav") - cursors, c.cursorSounds) << c.what;
  }
}

// Building a PauseMenu pauses the music. Only a resume starts it again. Quit and give up leave the
// track paused, though it is still loaded.
TEST(PauseMenu, MusicPausesWithTheMenuAndGoesOnOnlyWhenResumed) {
  EngineStage stage;
  stage.folder.Write("Music\\tune.ogg", EncodeOggTune(kOggTuneRate / 4, 1));
  struct Case {
    PadFrame pressed;
    int selection;
    bool playing;
  };
  for (const Case& c :
       {Case{Buttons({kOk, kCancel}), PauseMenu::kRowResume, true}, Case{Buttons({kOk}), PauseMenu::kRowQuit, false},
        Case{Buttons({kOk}), PauseMenu::kRowGiveUp, false}}) {
    gMusicManager->Play("Music\\tune.ogg");
    ASSERT_TRUE(gMusicManager->IsPlaying());
    Handle<ScriptedPad> pad(new ScriptedPad);
    PauseMenu menu(stage.state.get(), pad);
    EXPECT_FALSE(gMusicManager->IsPlaying()) << c.selection;
    menu.selection = c.selection;
    pad->Hold(c.pressed);
    pad->Update();
    menu.Update();
    EXPECT_EQ(gMusicManager->IsPlaying(), c.playing) << c.selection;
    EXPECT_NE(gMusicManager->StreamTrack(), nullptr) << c.selection;  // paused where it was
    // Stopped so that each case starts its own tune from a clean music manager.
    gMusicManager->Stop();
  }
}

// Expects 13 draws in all: nine tinted layers of the screen capture for the blur, then the title,
// then the three rows.
TEST(PauseMenu, DrawsTheBlurredFrameTheTitleAndTheChosenRowLarger) {
  EngineStage stage;
  Handle<ScriptedPad> pad(new ScriptedPad);
  PauseMenu menu(stage.state.get(), pad);
  // The backdrop is a capture of the screen. The draw test looks for it under the texture name
  // "<screen capture>".
  menu.SetBackdrop(gTextureManager->CaptureScreen(0, 0, false));
  menu.selection = PauseMenu::kRowGiveUp;
  stage.DrawFrame();
  menu.Draw();
  HeadlessRenderDevice& device = stage.engine->Device();
  const std::vector<DrawCall>& draws = device.Draws();
  ASSERT_EQ(draws.size(), 9u + 1u + 3u);
  for (int layer = 0; layer < 9; ++layer) {
    EXPECT_EQ(HeadlessRenderDevice::TextureOf(draws[static_cast<size_t>(layer)]), "<screen capture>");
    EXPECT_EQ(device.VerticesOf(draws[static_cast<size_t>(layer)])->colour, 0x407F7FFFu);
  }
  EXPECT_EQ(HeadlessRenderDevice::TextureOf(draws[9]), "Img\\System\\pause.png");
  // Rows are drawn as resume, give up, quit, which is not the selection order (resume, quit, give
  // up). So kRowGiveUp is the second drawn item, i == 1.
  const char* items[3] = {"Img\\System\\resume.png", "Img\\System\\giveup.png", "Img\\System\\quit.png"};
  for (int i = 0; i < 3; ++i) {
    const DrawCall& call = draws[static_cast<size_t>(10 + i)];
    EXPECT_EQ(HeadlessRenderDevice::TextureOf(call), items[i]);
    const Vertex* corners = device.VerticesOf(call);
    const bool chosen = i == 1;
    EXPECT_EQ(corners->colour, chosen ? 0xFFFFFFFFu : 0xFF777777u) << i;
    // The chosen row is drawn white and 1.2 times wider: 256 × 1.2 = 307.2 against 256 for the
    // grey rows.
    EXPECT_FLOAT_EQ(corners[1].x - corners[0].x, chosen ? 256.0f * 1.2f : 256.0f) << i;
  }
}

}  // namespace
