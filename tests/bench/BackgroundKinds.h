#pragma once
// The backgrounds the benchmarks draw: every kind and variant the stages'
// scene kinds make, and a view that moves both ways as a climbing player's.
#include "stage/Camera.h"

struct BackgroundKind {
  const char* name;
  int kind;
  int variant;
};

inline constexpr BackgroundKind kBackgroundKinds[] = {
    {"forest", 0, 0},  {"lake", 1, 0},     {"night sky", 2, 0}, {"village", 3, 0},  {"volcano", 4, 0},
    {"Crimor", 5, 0},  {"Crimor 1", 5, 1}, {"Heaven 0", 6, 0},  {"Heaven 1", 6, 1}, {"Heaven 2", 6, 2},
    {"Eternal", 7, 0}, {"Rifta", 8, 0},    {"stomach", 12, 0},
};

// Right at 4 pixels a frame, up and down over 10 tiles every 600 frames.
inline void MoveView(Camera& camera, int frame) {
  camera.viewX = static_cast<float>(frame) * 0.125f;
  const int phase = frame % 600;
  camera.viewY = static_cast<float>(phase < 300 ? phase : 600 - phase) / 30.0f;
}
