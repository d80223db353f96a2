/*
 * Drops the death picture with constant acceleration: each Update moves it down by the current
 * speed, then raises the speed.
 */
#include "stage/MissEffect.h"

#include "engine/TextureManager.h"

void MissEffect::InitWithCamera(float centreX, float bottom, std::uint8_t facing, const Handle<Camera>& stageCamera) {
  body.camera.Assign(stageCamera);
  Init(centreX, bottom, facing);
}

void MissEffect::Init(float centreX, float bottom, std::uint8_t) {
  picture.SetTexture(gTextureManager->Get("Img\\Kelvra\\n_death.png"), 0, 0);
  const float x = centreX * 32.0f;
  const float y = bottom * 32.0f;
  body.shape.SetRect(x - 32.0f, y + 64.0f, x + 32.0f, y);
  body.offsetY = 0.0f;
  speed = kStartSpeed;
  body.Place(0.0f, 0.0f);
}

void MissEffect::Update() {
  body.offsetY -= speed;
  speed += kAcceleration;
  // After three frames the offset is -(5 + 5.5 + 6) = -16.5 pixels.
  body.Place(0.0f, body.offsetY);
}

void MissEffect::Draw() {
  if (!IsDead()) picture.Draw(body.working, 0, 0);
}
