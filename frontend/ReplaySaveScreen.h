#pragma once
// The question after a stage played from the world map: keep a replay of
// it? The map sets the stage's cell, scores and recording after making the
// screen, updates it every frame and releases it once done is set.
//
// States: 0 the backdrop grows in; 1 Yes or No (up and down toggle, cancel
// picks No, OK answers); 2 closing after No; 3 preparing (the file number,
// which is the first free one, and today's date are taken here and shown);
// 4 the name is typed on the letter grid; 5 back to the question after an
// empty name or a write that failed; 6 saved. A name over 10 bytes is cut
// to 7 and "(ry" is added. The folder "Replay" is created when missing.
#include <cstdint>
#include <deque>
#include <string>

#include "engine/BitmapText.h"
#include "engine/ByteBuffer.h"
#include "engine/Controller.h"
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/LocalDate.h"
#include "engine/Sprite.h"
#include "frontend/NameEntry.h"

class ReplaySaveScreen {
 public:
  enum State { kOpening, kQuestion, kClosing, kPreparing, kNaming, kBackToQuestion, kSaved };
  static constexpr std::size_t kMaxNameBytes = 10;

  explicit ReplaySaveScreen(const Handle<Controller>& pad);
  ReplaySaveScreen(const ReplaySaveScreen&) = delete;
  ReplaySaveScreen& operator=(const ReplaySaveScreen&) = delete;
  virtual ~ReplaySaveScreen() = default;

  void Update();
  void Draw();

  int state = kOpening;
  std::uint8_t yesSelected = 1;
  Drawable backdrop;
  Sprite backdropQuad;
  Drawable question;
  Sprite questionQuad;
  Drawable yes;
  Sprite yesQuad;
  Drawable no;
  Sprite noQuad;
  Handle<Controller> pad;
  std::deque<int> events;
  int counter = 0;
  int frameCount = 0;
  ByteBuffer recording;
  int area = 0;
  int column = 0;
  int row = 0;
  int score = 0;
  int special = 0;
  std::uint16_t year = 0;
  std::uint8_t month = 0;
  std::uint8_t day = 0;
  std::uint8_t done = 0;
  std::string path;
  std::string name;
  BitmapText fileLine;
  BitmapText dateLine;
  BitmapText stageLine;
  BitmapText scoreLine;
  BitmapText specialLine;
  BitmapText nameLine;
  Handle<NameEntry> entry;

 protected:
  // The local date; tests give their own.
  virtual CalendarDate Today() { return LocalDate(); }

 private:
  void QueuePresses();
  void Answer();
  void Prepare();
  void UpdateEntry();
  // Writes the replay; false when it could not be written.
  bool Save();
};

// The name as it is kept: over kMaxNameBytes bytes, its first 7 and "(ry".
std::string ShortenedReplayName(const std::string& name);
