/*
 * Sets up and animates the body of a defeated enemy as a tumbling sprite picked by colour kind. In
 * flying mode it is launched up and sideways and dies once below the view; in squashed mode it
 * lies as a thin strip and fades out over kFadeFrames updates. Init must run first, and it also
 * gives the body the stage camera.
 */
#include "stage/DefeatEffect.h"

#include "engine/TextureManager.h"

namespace {

constexpr int kBossKind = 9;
const char* const kColourFolders[kBossKind] = {"k-white",   "k-black",  "k-blue", "k-cyan",  "k-green",
                                               "k-magenta", "k-orenge", "k-red",  "k-yellow"};

}  // namespace

std::string DefeatEffect::PicturePath(int colourKind) {
  if (colourKind == kBossKind) return "Img\\boss\\gourdle\\gourdle_rakka01.png";
  return std::string("Img\\Object\\") + kColourFolders[colourKind] + "\\kedamaF.png";
}

void DefeatEffect::Init(float centreX, float bottom, std::uint8_t facing, int colourKind, std::uint8_t big,
                        const Handle<Camera>& stageCamera, int newMode) {
  body.camera.Assign(stageCamera);
  mode = newMode;
  if (colourKind < 0 || colourKind >= kColourKinds) {
    dead = 1;
    return;
  }
  picture.SetTexture(gTextureManager->Get(PicturePath(colourKind)), 0, 0);
  body.shape.texRect.top = 0.375f;  // the lower five eighths of the image
  const float x = centreX * 32.0f;
  const float y = bottom * 32.0f;
  // Big bodies are twice as wide; flying they are 80 or 40 pixels tall, squashed only 8 or 4.
  const float halfWidth = big != 0 ? 64.0f : 32.0f;
  if (mode == kFlying) {
    body.shape.SetRect(x - halfWidth, y + (big != 0 ? 80.0f : 40.0f), x + halfWidth, y);
    body.vy = 7.0f;
    body.vx = facing != 0 ? 2.0f : -2.0f;
  } else {
    body.shape.SetRect(x - halfWidth, y + (big != 0 ? 8.0f : 4.0f), x + halfWidth, y);
  }
  body.offsetX = 0.0f;
  body.offsetY = 0.0f;
  fadeCount = 0;
}

void DefeatEffect::Update() {
  if (mode == kFlying) {
    body.Fly();
    if (body.BelowView()) dead = 1;
    body.Spin();
    return;
  }
  fadeCount += 1;
  if (fadeCount > kFadeFrames) dead = 1;
  body.Place(0.0f, 0.0f);
  // Alpha falls by 2 per update: 254 after the first update, 0 at the 128th.
  body.working.SetAlpha(static_cast<std::uint8_t>((kFadeFrames - fadeCount) * 2));
}

void DefeatEffect::Draw() {
  if (!IsDead()) picture.Draw(body.working, 0, 0);
}
