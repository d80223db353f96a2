/*
 * Rebuilds the working sprite from the template at map offsets less the camera origin in pixels,
 * and steps a thrown body's falling flight and its spin.
 */
#include "stage/TumblingSprite.h"

#include "engine/Transform2D.h"

void TumblingSprite::Place(float dx, float dy) {
  Handle<Camera> view;
  view.AssignFromWeak(camera);
  if (view) {
    dx -= view->viewX * 32.0f;
    dy -= view->viewY * 32.0f;
  }
  Transform2D move;
  move.SetTranslation(dx, dy);
  move.Apply(working, shape);
}

void TumblingSprite::Fly() {
  offsetX += vx;
  offsetY += vy;
  vy -= kGravity;
  Place(offsetX, offsetY);
}

void TumblingSprite::Spin() {
  angle += kSpin;
  working.Rotated(working, angle, true);
}
