#pragma once
// One of the two portraits of an event script: 256 x 512 pixels standing on
// the bottom edge of the view, at its right or its left end. Shown, it slides
// in from its lower corner over 10 frames; inactive, it sinks 50 pixels,
// moves 30 toward its edge and dims to half alpha over 16 frames.
#include <cstdint>
#include <string>

#include "engine/Drawable.h"
#include "engine/Sprite.h"

class EventPicture {
 public:
  enum Side { kRight, kLeft };
  static constexpr int kActiveFrames = 16;
  static constexpr int kSlideFrames = 10;

  explicit EventPicture(Side side);
  EventPicture(const EventPicture&) = delete;
  EventPicture& operator=(const EventPicture&) = delete;
  virtual ~EventPicture() = default;

  // One frame of the two ramps toward active and shown.
  void Update();
  // The picture of the path; mirror exchanges the quad's left and right
  // texture coordinates, so two mirrored set-ups in a row cancel out.
  void SetImage(const std::string& path, bool mirror);
  void DrawRight() { DrawShifted(1); }
  void DrawLeft() { DrawShifted(-1); }

  Drawable picture;
  Sprite quad;  // view pixels
  int activeRamp = kActiveFrames;
  std::uint8_t active = 1;
  int alpha = 255;
  int slideRamp = 0;
  std::uint8_t shown = 0;

 private:
  // towardEdge: +1 for the right picture, -1 for the left.
  void DrawShifted(int towardEdge);
};
