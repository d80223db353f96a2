/*
 * Runs the keep-a-replay dialog as a state machine that Update advances once a frame and Draw
 * shows. Each frame's presses are first queued in events. The question takes one press a frame,
 * and leaving the question or the name entry clears the queue. counter times each 20-frame step.
 * Prepare picks the file number and date and makes a NameEntry, UpdateEntry polls it until done,
 * and Save writes a ReplayFile from the values the caller set.
 */
#include "frontend/ReplaySaveScreen.h"

#include "engine/HostFolders.h"
#include "engine/PathRules.h"
#include "engine/SoundManager.h"
#include "engine/TextTokens.h"
#include "engine/TextureManager.h"
#include "frontend/ReplayFile.h"

namespace {

enum Button { kUp = 0, kDown = 1, kLeft = 2, kRight = 3, kOk = 4, kCancel = 5 };
// The order in which one frame's presses are queued.
constexpr int kQueuedButtons[] = {kUp, kDown, kRight, kLeft, kOk, kCancel};

constexpr int kStepFrames = 20;
constexpr int kQuietFrames = 10;  // presses are dropped this long on the way back
// 20 frames of 0.05 make 1.0: the backdrop grows from nothing to full size while opening and
// shrinks back while closing.
constexpr float kGrowStep = 0.05f;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kGrey = 0xFF777777;
constexpr float kLineX = 200.0f;

void DrawScaled(Drawable& drawable, Sprite& quad, float scale) {
  Sprite scaled;
  drawable.Draw(quad.Scaled(scaled, scale, scale, false), 0, 0);
}

}  // namespace

std::string ShortenedReplayName(const std::string& name) {
  if (name.size() <= ReplaySaveScreen::kMaxNameBytes) return name;
  // A 12-byte name becomes its first 7 bytes plus "(ry", which is 10 bytes, the same as
  // kMaxNameBytes.
  return name.substr(0, 7) + "(ry";
}

ReplaySaveScreen::ReplaySaveScreen(const Handle<Controller>& pad)
    : backdropQuad(142.0f, 400.0f, 498.0f, 100.0f),
      questionQuad(192.0f, 348.0f, 448.0f, 284.0f),
      yesQuad(256.0f, 232.0f, 384.0f, 200.0f),
      noQuad(256.0f, 182.0f, 384.0f, 150.0f),
      pad(pad) {
  backdropQuad.SetColor(0x8A000030);
  question.SetTexture(gTextureManager->Get("Img\\System\\ReplayPreserved.png"), 0, 0);
  yes.SetTexture(gTextureManager->Get("Img\\System\\Yes.png"), 0, 0);
  no.SetTexture(gTextureManager->Get("Img\\System\\No.png"), 0, 0);
  for (BitmapText* line : {&fileLine, &dateLine, &stageLine, &scoreLine, &specialLine, &nameLine})
    line->SetLayout(32.0f, 20.0f, BitmapText::kLeft);
}

void ReplaySaveScreen::QueuePresses() {
  for (int button : kQueuedButtons)
    if (pad->IsPressed(button)) events.push_back(button);
}

void ReplaySaveScreen::Update() {
  QueuePresses();
  ++counter;
  ++frameCount;
  switch (state) {
    case kOpening:
      if (counter >= kStepFrames) {
        counter = 0;
        state = kQuestion;
      }
      break;
    case kQuestion: Answer(); break;
    case kClosing:
      if (counter >= kStepFrames) done = 1;
      break;
    case kPreparing:
      if (counter >= kStepFrames) Prepare();
      break;
    case kNaming: UpdateEntry(); break;
    case kBackToQuestion:
      // The counter goes on from the name entry, so a long entry returns at
      // once.
      if (counter >= kStepFrames) {
        counter = 0;
        state = kQuestion;
      }
      // This runs after the reset above, so the frame that returns to the question drops its
      // presses too. If an entry finished at counter 4, presses are dropped at counters 5 to 9.
      if (counter < kQuietFrames) events.clear();
      break;
    case kSaved: done = 1; break;
  }
}

void ReplaySaveScreen::Answer() {
  if (events.empty()) return;
  const int button = events.front();
  events.pop_front();
  if (button == kUp || button == kDown) yesSelected = yesSelected != 0 ? 0 : 1;
  // Cancel only selects No; OK is still needed to answer.
  if (button == kCancel) yesSelected = 0;
  if (button == kOk) {
    counter = 0;
    // Presses queued behind OK are dropped so they do not act in the next state, which times its
    // 20 frames from counter 0.
    events.clear();
    state = yesSelected != 0 ? kPreparing : kClosing;
  }
}

void ReplaySaveScreen::Prepare() {
  counter = 0;
  state = kNaming;
  const int number = NextReplayNumber();
  path = ReplayFilePath(number);
  const CalendarDate today = Today();
  year = today.year;
  month = today.month;
  day = today.day;
  fileLine.SetText("File : No." + FormatZeroPadded(number, 4));
  dateLine.SetText(std::to_string(year) + "/" + std::to_string(month) + "/" + std::to_string(day));
  stageLine.SetText(std::to_string(area) + "-" + std::to_string(row + 1) + "-" + std::to_string(column + 1));
  scoreLine.SetText("Score       : " + std::to_string(score));
  specialLine.SetText("SpecialScore: " + std::to_string(special));
  // NameEntry reads LivePad(), not the pad given to this screen.
  entry.Reset(new NameEntry);
  events.clear();
}

void ReplaySaveScreen::UpdateEntry() {
  entry->Update();
  name = ShortenedReplayName(entry->GetName());
  if (entry->done == 0) return;
  events.clear();
  entry.Release();
  // An empty name goes back to the question without writing a file.
  if (name.empty()) {
    state = kBackToQuestion;
  } else if (Save()) {
    state = kSaved;
  } else {
    // The cancel sound marks a failed write; the player is back at the question and can answer Yes
    // again, which runs Prepare and picks a number afresh.
    gSoundManager->Play("Sound\\cancel.wav");
    state = kBackToQuestion;
  }
}

bool ReplaySaveScreen::Save() {
  CreateHostFolder(DiskPathOf("Replay"));
  ReplayFile replay(ReplayFile::kWrite);
  replay.playerName = name;
  replay.year = year;
  replay.month = month;
  replay.day = day;
  replay.area = static_cast<std::uint32_t>(area);
  replay.column = static_cast<std::uint32_t>(column);
  replay.row = static_cast<std::uint32_t>(row);
  replay.score = static_cast<std::uint32_t>(score);
  replay.specialScore = static_cast<std::uint32_t>(special);
  replay.SetInputs(recording);
  return replay.Save(path);
}

void ReplaySaveScreen::Draw() {
  switch (state) {
    case kOpening: DrawScaled(backdrop, backdropQuad, static_cast<float>(counter) * kGrowStep); break;
    case kQuestion: {
      backdrop.Draw(backdropQuad, 0, 0);
      question.Draw(questionQuad, 0, 0);
      yesQuad.SetColor(yesSelected != 0 ? kWhite : kGrey);
      noQuad.SetColor(yesSelected != 0 ? kGrey : kWhite);
      DrawScaled(yes, yesQuad, yesSelected != 0 ? 1.2f : 1.0f);
      DrawScaled(no, noQuad, yesSelected != 0 ? 1.0f : 1.2f);
      break;
    }
    case kClosing: {
      const float scale = 1.0f - static_cast<float>(counter) * kGrowStep;
      // Counter 0 is the frame OK was taken and draws nothing; counter 1 draws at 0.95, and at
      // counter 20 the scale reaches 0 and nothing is drawn.
      if (scale > 0.0f && counter != 0) DrawScaled(backdrop, backdropQuad, scale);
      break;
    }
    case kNaming: {
      entry->Draw();
      fileLine.Draw(kLineX, 400.0f, kWhite, nullptr);
      dateLine.Draw(kLineX, 360.0f, kWhite, nullptr);
      stageLine.Draw(kLineX, 320.0f, kWhite, nullptr);
      scoreLine.Draw(kLineX, 280.0f, kWhite, nullptr);
      specialLine.Draw(kLineX, 240.0f, kWhite, nullptr);
      nameLine.SetText(name);
      // frameCount & 32 shows the box mark for 32 frames and hides it for 32; it is left off once
      // the name reaches kMaxNameBytes.
      if (name.size() < kMaxNameBytes && (frameCount & 32) != 0) nameLine.AppendChar(BitmapText::kBoxMark);
      nameLine.Draw(kLineX, 200.0f, kWhite, nullptr);
      break;
    }
    default: break;
  }
}
