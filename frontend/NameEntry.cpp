/*
 * Runs the letter grid. Update reads the pad once a frame, moves the cursor with wraparound, then
 * types a byte, removes a byte or sets done. Draw draws every row with the cursor's cell blanked,
 * then a colour-cycling square with that cell's character over it. frameCount, raised by Update,
 * sets the square's hue.
 */
#include "frontend/NameEntry.h"

#include "engine/Color.h"
#include "engine/Sprite.h"
#include "frontend/LivePad.h"

namespace {

enum Button { kUp = 0, kDown = 1, kLeft = 2, kRight = 3, kOk = 4, kCancel = 5, kToEnd = 6 };

constexpr float kLeftX = 160.0f;
constexpr float kTopRowY = 120.0f;
constexpr float kCellStep = 20.0f;
constexpr float kCursorSize = 16.0f;
constexpr float kHueDegreesPerFrame = 5.0f;

// Adding count first keeps a step below zero in range: Wrapped(-1, 16) gives 15.
int Wrapped(int value, int count) { return (value + count) % count; }

}  // namespace

const char* const NameEntry::kGrid[kRows] = {
    "ABCDEFGHIJKLMNOP", "QRSTUVWXYZ.,:;_@", "abcdefghijklmnop",
    "qrstuvwxyz+-/*=%", "0123456789#!?'^$", "(){}[]<>&\\|    \x01",
};

NameEntry::NameEntry() : pad(LivePad()) {
  for (int r = 0; r < kRows; ++r) {
    grid[r] = kGrid[r];
    rowTexts[r].SetLayout(16.0f, kCellStep, BitmapText::kLeft);
  }
  cursorText.SetLayout(16.0f, kCellStep, BitmapText::kLeft);
}

void NameEntry::Update() {
  if (pad->IsPressed(kUp)) row = Wrapped(row - 1, kRows);
  if (pad->IsPressed(kDown)) row = Wrapped(row + 1, kRows);
  if (pad->IsPressed(kLeft)) column = Wrapped(column - 1, kColumns);
  if (pad->IsPressed(kRight)) column = Wrapped(column + 1, kColumns);
  if (pad->IsPressed(kOk)) {
    // Moves are applied first, so a move and OK in the same frame type the cell moved to.
    if (AtEndCell())
      done = 1;
    else
      name += grid[row][static_cast<std::size_t>(column)];
  }
  if (pad->IsPressed(kCancel)) {
    if (name.empty())
      done = 1;
    else
      name.pop_back();
  }
  if (pad->IsPressed(kToEnd)) {
    column = kColumns - 1;
    row = kRows - 1;
  }
  ++frameCount;
}

void NameEntry::Draw() {
  Sprite backdrop(160.0f, 260.0f, 480.0f, 100.0f);
  backdrop.SetColor(0x80FFFFFF);
  quad.Draw(backdrop, 0, 0);
  const float cursorX = kLeftX + kCellStep * static_cast<float>(column);
  const float cursorY = kTopRowY - kCellStep * static_cast<float>(row);
  for (int r = 0; r < kRows; ++r) {
    std::string text = grid[r];
    // Blanked so that the character drawn by cursorText does not sit over its own copy.
    if (r == row) text[static_cast<std::size_t>(column)] = ' ';
    rowTexts[r].SetText(text);
    rowTexts[r].Draw(kLeftX, kTopRowY - kCellStep * static_cast<float>(r), 0xFFACACAC, nullptr);
  }
  Color hue(0xFFFF0000);
  // At 5 degrees a frame, the hue completes a cycle every 72 frames.
  hue.RotateHue(kHueDegreesPerFrame * static_cast<float>(frameCount));
  Sprite square(cursorX, cursorY + kCursorSize, cursorX + kCursorSize, cursorY);
  square.SetColor(hue.argb);
  quad.Draw(square, 0, 0);
  cursorText.SetChar(grid[row][static_cast<std::size_t>(column)]);
  cursorText.Draw(cursorX, cursorY, 0xFFFFFFAC, nullptr);
}
