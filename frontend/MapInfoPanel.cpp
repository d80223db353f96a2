/*
 * Store resets fade to 15 and rebuilds the three lines; Tick counts fade down once a frame, and
 * TextColour turns what remains into the text alpha for Draw.
 */
#include "frontend/MapInfoPanel.h"

#include "engine/FormatNumber.h"
#include "engine/Sprite.h"

namespace {

constexpr std::uint32_t kStripColour = 0x77000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFu;
constexpr int kPerfect = 100;

}  // namespace

void MapInfoPanel::Init(int area, int column, int row, int high, int special) {
  line1.SetLayout(16.0f, 8.0f, BitmapText::kLeft);
  line2.SetLayout(16.0f, 9.0f, BitmapText::kLeft);
  line3.SetLayout(16.0f, 9.0f, BitmapText::kLeft);
  Store(area, column, row, high, special);  // the texts start empty, whatever the values
}

void MapInfoPanel::Show(int area, int column, int row, int high, int special) {
  // Unchanged values leave the running fade alone.
  if (area == this->area && column == this->column && row == this->row && high == highScore && special == specialScore)
    return;
  Store(area, column, row, high, special);
}

void MapInfoPanel::Store(int area, int column, int row, int high, int special) {
  fade = kFadeFrames;
  this->area = area;
  this->column = column;
  this->row = row;
  highScore = high;
  specialScore = special;
  // Row and column are shown from 1. For example, area 3, row 0, column 2 reads "Area : 3-1-3".
  line1.SetText("Area : " + FormatNumber(area, 1, '0') + "-" + FormatNumber(row + 1, 1, '0') + "-" +
                FormatNumber(column + 1, 1, '0'));
  line2.SetText("HighScore :" + FormatNumber(highScore, 7, ' '));
  line3.SetText("SpecialScore :" + FormatNumber(specialScore, 3, ' '));
}

void MapInfoPanel::Tick() {
  if (fade > 0) --fade;
}

std::uint32_t MapInfoPanel::TextColour(std::uint32_t base) const {
  // A fade of 15 gives alpha 0 and a fade of 0 gives 255; a fade of 5 gives 10 * 255 / 15 = 170.
  const auto alpha = static_cast<std::uint32_t>((kFadeFrames - fade) * 255 / kFadeFrames);
  return alpha << 24 | base;
}

void MapInfoPanel::Draw() {
  Sprite strip(100, 82, 600, 50);
  strip.SetColor(kStripColour);
  strip_.Draw(strip, 0, 0);
  line1.Draw(120, 58, TextColour(kWhite), nullptr);
  line2.Draw(240, 58, TextColour(kWhite), nullptr);
  // Only a special score of exactly 100 is drawn in kPerfectColour.
  line3.Draw(440, 58, TextColour(specialScore == kPerfect ? kPerfectColour : kWhite), nullptr);
}
