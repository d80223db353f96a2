#pragma once
// The base of every scene that takes an area map's scene slot. Stand-in until
// the event scenes take this file over with the same names.
class EventScene {
 public:
  virtual ~EventScene() = default;
};
