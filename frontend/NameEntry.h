#pragma once
// The letter grid on which a replay's player name is typed with the pad: six
// rows of sixteen characters; the last cell (byte 1, drawn as the END
// picture) finishes. Up, down, left and right move the cursor round the
// grid, OK types the character under it (a blank cell types a blank),
// cancel removes the last byte or, on an empty name, finishes; button 6
// jumps to the end cell. Any length is typed: the caller limits it.
#include <cstdint>
#include <string>

#include "engine/BitmapText.h"
#include "engine/Controller.h"
#include "engine/Drawable.h"
#include "engine/Handle.h"

class NameEntry {
 public:
  static constexpr int kColumns = 16;
  static constexpr int kRows = 6;
  static const char* const kGrid[kRows];

  NameEntry();  // takes the live pad
  NameEntry(const NameEntry&) = delete;
  NameEntry& operator=(const NameEntry&) = delete;
  virtual ~NameEntry() = default;

  void Update();
  void Draw();
  std::string GetName() const { return name; }

  int column = 0;
  int row = 0;
  Handle<Controller> pad;
  std::string name;
  std::string grid[kRows];
  std::uint8_t done = 0;
  BitmapText rowTexts[kRows];
  BitmapText cursorText;
  Drawable quad;
  int frameCount = 0;

 private:
  bool AtEndCell() const { return column == kColumns - 1 && row == kRows - 1; }
};
