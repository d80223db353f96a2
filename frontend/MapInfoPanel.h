#pragma once
// The strip at the bottom of the world map that names the cursor cell and
// its best scores, shown while the player holds the information button. It
// fades in over 15 frames whenever a value changes and whenever it is shown
// anew.
#include <cstdint>

#include "engine/BitmapText.h"
#include "engine/Drawable.h"

class MapInfoPanel {
 public:
  static constexpr int kFadeFrames = 15;
  static constexpr std::uint32_t kPerfectColour = 0xFFFFAA;  // a special score of 100

  MapInfoPanel() = default;
  MapInfoPanel(const MapInfoPanel&) = delete;
  MapInfoPanel& operator=(const MapInfoPanel&) = delete;
  virtual ~MapInfoPanel() = default;

  void Init(int area, int column, int row, int high, int special);
  // Restarts the fade when any value differs from the one shown.
  void Show(int area, int column, int row, int high, int special);
  void Tick();
  void RestartFade() { fade = kFadeFrames; }
  void Draw();

  // Text colour of the current fade: its alpha on top, base below.
  std::uint32_t TextColour(std::uint32_t base) const;

  int highScore = 0;
  int specialScore = 0;
  int area = 0;
  int column = 0;
  int row = 0;
  int fade = kFadeFrames;
  BitmapText line1;
  BitmapText line2;
  BitmapText line3;

 private:
  // Restarts the fade and rebuilds the texts.
  void Store(int area, int column, int row, int high, int special);

  Drawable strip_;
};
