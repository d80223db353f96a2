/*
 * Stands in for a stage. Its first Update begins the controller, and a cancel press ends the
 * controller and sets finished. Draw shows the cell number, lives, best score, frame count and
 * held buttons.
 */
#include "frontend/StandInStage.h"

namespace {

constexpr int kCancel = 5;

}  // namespace

// Packs the cell in decimal: area 2, column 3 and row 1 give 2031.
StandInStage::StandInStage(int area, int column, int row) : stageId_(area * 1000 + column * 10 + row) {
  title_.SetLayout(32.0f, 24.0f, BitmapText::kCentre);
  status_.SetLayout(16.0f, 12.0f, BitmapText::kCentre);
}

void StandInStage::SetStartValues(int, int lives, int highScore) {
  lives_ = lives;
  highScore_ = highScore;
}

void StandInStage::Update() {
  // The post-increment runs Begin only on the first Update; frames_ then counts updates.
  if (frames_++ == 0)
    input_->Begin();
  if (input_->IsPressed(kCancel)) {
    input_->End();
    finished = 1;
  }
}

void StandInStage::Draw() {
  title_.SetText(replayPlayback_ ? "Replay of stage " : "Stand-in stage ");
  title_.AppendNumber(stageId_, 4, '0');
  title_.Draw(320.0f, 300.0f, 0xFFFFFFFF, nullptr);
  status_.SetText("Lives ");
  status_.AppendNumber(lives_, 1, ' ');
  status_.AppendText("  Best ");
  status_.AppendNumber(highScore_, 1, ' ');
  status_.AppendText("  Frame ");
  status_.AppendNumber(frames_, 5, '0');
  status_.AppendText("  Held");
  for (int button = 0; button < Controller::kButtonCount; ++button)
    if (input_ && input_->IsDown(button))
      status_.AppendNumber(button, 2, ' ');
  status_.Draw(320.0f, 240.0f, 0xFFFFFFFF, nullptr);
}
