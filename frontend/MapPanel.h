#pragma once
// The picture of one world-map cell: a 64 x 64 square showing the cell's
// state half-transparent over the area's page. When the state changes the
// square turns over like a card for 30 frames: the old picture turns away
// with the page piece under it (frames 30 to 16), then the new one turns in
// (15 to 1), over an opaque black backing.
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

class MapPanel {
 public:
  static constexpr int kStates = 5;
  static constexpr int kChangeFrames = 30;

  // Loads the five state pictures.
  explicit MapPanel(int state);
  MapPanel(const MapPanel&) = delete;
  MapPanel& operator=(const MapPanel&) = delete;
  virtual ~MapPanel() = default;

  // The square centred at (x, y), and the part of the page under it.
  void SetPosition(float x, float y);
  void SetPageTexture(const Handle<Texture>& texture) { pagePiece.SetTexture(texture, 0, 0); }
  // Starts the turn from the state shown to s.
  void SetState(int s);
  void Tick();
  void Draw();
  bool IsChanging() const { return changeCounter > 0; }

  // The turn of the square at change counter c: 0 when flat.
  static int TurnAngle(int c);

  int state;
  int previousState;
  Sprite pageSprite;
  Sprite pictureSprite;
  Drawable pagePiece;
  Drawable pictures[kStates];
  Drawable backing;
  int changeCounter = 0;
};
