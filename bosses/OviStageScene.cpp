/*
 * The scene runs the stage's states in order: the event script on the map, the take-off fade, the
 * approach behind a wipe, the flight on the embedded MoonField, then the victory, with a miss
 * branching off the flight and returning to it. Update and Draw each switch on the same state, and
 * a miss steps through its own sub-state from 0 to 4. One transition at a time is owned through a
 * handle, made by StartTransition and mostly stepped and released by TransitionEnded, so null
 * means none is running.
 */
#include "bosses/OviStageScene.h"

#include "bosses/BossDefeat.h"
#include "engine/MusicManager.h"
#include "engine/SoundManager.h"
#include "engine/TextureManager.h"
#include "engine/Transform2D.h"
#include "stage/GameState.h"

namespace {

constexpr std::uint32_t kTakeOffOrder = 255;
constexpr std::uint32_t kMissOrder = 16;
constexpr int kFade = 0;
constexpr int kWipe = 1;
constexpr int kStrips = 2;
constexpr int kTakeOffFadeFrames = 40;
constexpr int kMissFadeFrames = 90;
constexpr int kRetryFrames = 40;
constexpr int kFramesPerSecond = 60;
constexpr int kDriftFrame = 28;     // of the take-off: Kelvra drifts off from here
constexpr int kOviArrival = 30;     // of the take-off: Ovi's picture has flown in
constexpr int kTurnBackFrame = 30;  // of the victory: the picture turns back
constexpr int kShrinkFrame = 60;    // Ovi shrinks away
constexpr int kStarsFrame = 180;    // his constellation fades in
// Texture offsets added to each cloud layer per flight frame; the clouds are bound wrapping, so
// the scroll repeats.
constexpr float kCloudScroll[OviStageScene::kCloudLayers] = {1.0f / 2048.0f, 1.0f / 1024.0f, 3.0f / 2048.0f};
constexpr std::uint32_t kCloudColours[OviStageScene::kCloudLayers] = {0xFF9999FF, 0xFFCCCCFF, 0xFFFFFFFF};
// The first corners' y of each layer's quad; the others lie 512 above them.
constexpr float kCloudEdges[OviStageScene::kCloudLayers] = {-256.0f, -328.0f, -400.0f};

void Bind(Drawable& picture, const char* path, std::uint8_t wrap, std::uint8_t mirror = 0) {
  picture.SetTexture(gTextureManager->Get(path), wrap, mirror);
}

// A turn about the screen centre by a part of the track.
Transform2D TurnBy(float trackPart) { return CentreTurn(static_cast<int>(trackPart / kTrackLength * kFullTurn)); }

}  // namespace

OviStageScene::OviStageScene(const Handle<Controller>& input)
    : moonQuad(192.0f, 368.0f, 448.0f, 112.0f),
      starQuad(-192.0f, -272.0f, 832.0f, 752.0f),
      springQuad(0.0f, 492.0f, 400.0f, 0.0f),
      script(new EventScript) {
  Bind(moon, "Img\\Back\\Ovi\\Moon_a.png", 0);
  Bind(starSky, "Img\\Back\\Ovi\\StarSky.png", 1, 1);
  // Texture coordinates from 0 to 2 repeat the star sky twice across and twice down on its
  // wrapping binding.
  starQuad.texRect = TexRect{0.0f, 0.0f, 2.0f, 2.0f};
  Bind(clouds, "Img\\Back\\Ovi\\QCloud.png", 1);
  for (int i = 0; i < kCloudLayers; ++i) {
    cloudQuads[i].SetRect(-192.0f, kCloudEdges[i], 832.0f, kCloudEdges[i] + 512.0f);
    cloudQuads[i].SetColor(kCloudColours[i]);
  }
  Bind(spring, "Img\\Back\\Ovi\\SpringaZa.png", 1);
  springQuad.Scaled(springQuad, 0.375f, 0.375f, true);
  springQuad.Rotated(springQuad, -512, true);
  springQuad.Translated(springQuad, -87.0f, 125.0f, true);
  springQuad.SetColor(0xCCFFFFFF);
  Bind(oviConstellation, "Img\\Back\\Ovi\\OviZa.png", 1);
  Bind(oviPictures[0], "Img\\boss\\ovi\\ovi1.png", 0);
  Bind(oviPictures[1], "Img\\boss\\ovi\\ovi2.png", 0);
  script->Load("Data\\Event\\OviEvent.dat");
  script->SetInput(input);
  field.Init(input);
}

void OviStageScene::Update() {
  switch (state) {
    case kScript:
      player->facing = 1;
      script->Run();
      if (script->IsDead()) {
        state = kTakeOff;
        script.Release();
      }
      break;
    case kTakeOff: UpdateTakeOff(); break;
    case kApproach: UpdateApproach(); break;
    case kFlight: UpdateFlight(); break;
    case kVictory: UpdateVictory(); break;
    default: UpdateMiss(); break;
  }
}

void OviStageScene::StartTransition(std::uint32_t drawOrder, int type, int frames) {
  transition.Reset(new TransitionController(drawOrder));
  transition->Start(type, frames);
}

// Steps the transition one frame and releases it once it reports dead, so the caller must first
// check that one exists.
bool OviStageScene::TransitionEnded() {
  transition->Update();
  if (!transition->IsDead()) return false;
  transition.Release();
  return true;
}

void OviStageScene::UpdateTakeOff() {
  frameCounter += 1;
  // The fade starts on one frame only; until then transition is null and the take-off only counts
  // frames.
  if (frameCounter == kFadeFrame) StartTransition(kTakeOffOrder, kFade, kTakeOffFadeFrames);
  // The || keeps TransitionEnded from being called on a null transition.
  if (!transition || !TransitionEnded()) return;
  state = kApproach;
  frameCounter = 0;
  StartTransition(kTakeOffOrder, kWipe, kTakeOffFadeFrames);
}

void OviStageScene::UpdateApproach() {
  if (transition) {
    // The approach counter stands still while the wipe runs and counts only afterwards.
    TransitionEnded();
    return;
  }
  frameCounter += 1;
  if (frameCounter <= kApproachFrames) return;
  state = kFlight;
  // Only now can the player be steered: it has been frozen since the field's Init.
  field.player.Unfreeze();
}

// Each step below may choose the state; the last that does wins, so a
// time-out in the frame of the last hit ends in a miss.
void OviStageScene::UpdateFlight() {
  if (field.Fly()) StartMiss();
  if (field.victory != 0) {
    state = kVictory;
    gSoundManager->Stop();
    gMusicManager->Stop();
    field.player.Freeze();
    frameCounter = 0;
  }
  for (int i = 0; i < kCloudLayers; ++i) {
    cloudQuads[i].texRect.left += kCloudScroll[i];
    cloudQuads[i].texRect.right += kCloudScroll[i];
  }
  gGameState->hud.Tick();
  secondFrames += 1;
  if (secondFrames < kFramesPerSecond) return;
  secondFrames = 0;
  // A time left of -1 means no limit and is never counted down.
  if (gGameState->timeLeft != -1) gGameState->timeLeft -= 1;
  if (gGameState->timeLeft != 0) return;
  // Time over, as in play: the stage ends after this miss.
  gGameState->deathKind = 0;
  gGameState->lives = 0;
  // With lives at 0, the miss's own loss of a life takes them to -1, below 1, so the stage is left
  // instead of retried.
  StartMiss();
}

void OviStageScene::StartMiss() {
  frameCounter = 0;
  missSubState = 0;
  // kMiss is handled through the default branch of both Update and Draw.
  state = kMiss;
}

void OviStageScene::UpdateVictory() {
  frameCounter += 1;
  // Only the player, Ovi and the pillars move on; gusts, clouds, the HUD and the clock stand
  // still.
  field.player.Update();
  field.boss.Update();
  field.UpdateBolts();
  if (frameCounter <= kVictoryFrames) return;
  HandOverToCourseClear();
  finished = 1;
}

void OviStageScene::UpdateMiss() {
  switch (missSubState) {
    case 0:
      StartTransition(kMissOrder, kFade, kMissFadeFrames);
      missEffect.Reset(new MissEffect);
      // The effect is placed in tile units: 320 / 32 = 10 across, and the player's bottom plus 240
      // / 32 = 7.5 up.
      missEffect->Init(kScreenCentreX / 32.0f, field.player.box.bottom + kScreenCentreY / 32.0f);
      gSoundManager->Stop();
      gMusicManager->Stop();
      gSoundManager->Play("Sound\\uboah.wav", 0, 0, false);
      missSubState = 1;
      break;
    case 1:
      // Deadness is checked before the update, so the release comes on the frame after the fade's
      // last step.
      if (transition->IsDead()) {
        transition.Release();
        missSubState = 2;
        missWait = 0;
      } else {
        transition->Update();
      }
      missEffect->Update();
      break;
    case 2:
      missWait += 1;
      // The screen stays dark, with nothing drawn, for kMissDarkFrames + 1 frames.
      if (missWait > kMissDarkFrames) {
        missWait = 0;
        missSubState = 3;
      }
      break;
    case 3:
      missEffect.Release();
      gGameState->lives -= 1;
      // Sub-state 4 is set before the check, so an ended stage has no transition and DrawMiss
      // draws nothing.
      missSubState = 4;
      if (gGameState->lives < 1) {
        gGameState->result = 0;
        gGameState->leave = 1;
        finished = 1;
        break;
      }
      StartTransition(kMissOrder, kStrips, kRetryFrames);
      // Only the player, Ovi and the gusts are reset; the pillars keep the positions they had.
      field.player.Reset();
      field.boss.Reset();
      field.wind.clear();
      break;
    default:
      // The same null check as in the take-off; the flight resumes once the strips end.
      if (!transition || !TransitionEnded()) break;
      state = kFlight;
      missSubState = 0;
      gMusicManager->Play("Music\\qdvBoss.ogg");
      break;
  }
}

void OviStageScene::Draw() {
  switch (state) {
    case kScript: {
      DrawStage();
      player->Draw(camera->viewX, camera->viewY);
      Sprite ovi(512.0f, 80.0f, 576.0f, 16.0f);
      oviPictures[0].Draw(ovi, 0, 0);
      if (script) script->Draw();
      break;
    }
    case kTakeOff: DrawTakeOff(); break;
    case kApproach: DrawApproach(); break;
    case kFlight:
      DrawFlightField();
      field.player.Draw();
      gGameState->hud.Draw();
      break;
    case kVictory: DrawVictory(); break;
    default: DrawMiss(); break;
  }
}

void OviStageScene::DrawStage() {
  areaMap->background.Draw();
  gGameState->DrawTiles();
  areaMap->actors.ForEach([](Actor& actor) { actor.Draw(); });
}

void OviStageScene::DrawTakeOff() {
  DrawStage();
  const int c = frameCounter;
  // Zero until frame 28, then c - 27: 1 at frame 28, growing one unit a frame.
  const float drift = c < kDriftFrame ? 0.0f : static_cast<float>(c - (kDriftFrame - 1));
  player->Draw(camera->viewX + 0.5f * drift, camera->viewY - 0.1f * drift);
  const bool arrived = c >= kOviArrival;
  // Ovi slides in 12.8 pixels a frame from 512; at frame 30 that is 384 pixels, exactly 128, where
  // he then stays.
  const float left = arrived ? 128.0f : 512.0f - 12.8f * static_cast<float>(c);
  Sprite ovi(left, 80.0f, left + 64.0f, 16.0f);
  // While he flies in, c & 4 swaps the two pictures every four frames.
  oviPictures[!arrived && (c & 4) != 0 ? 1 : 0].Draw(ovi, 0, 0);
  if (transition) transition->Draw();
}

void OviStageScene::DrawApproach() {
  DrawWorld(WorldTurn(field.player.box.left));
  if (transition) {
    transition->Draw();
    return;
  }
  field.player.Draw();
  // Upside down, rising from below the screen to where Ovi stands on the
  // far side of the moon.
  Sprite ovi(288.0f, 112.0f, 352.0f, 48.0f);
  ovi.Scaled(ovi, -1.0f, -1.0f, true);
  // The offset is -512 at frame 0 and reaches 0 at frame 60.
  ovi.Translated(ovi, 0.0f, (static_cast<float>(frameCounter) / 60.0f - 1.0f) * 512.0f, true);
  oviPictures[0].Draw(ovi, 0, 0);
}

void OviStageScene::DrawVictory() {
  const int e = frameCounter;
  const float p = field.player.box.left;
  if (e < kTurnBackFrame) {
    const Transform2D world = WorldTurn(p);
    DrawWorld(world);
    field.player.Draw();
    field.boss.Draw(world);
    return;
  }
  if (e < kShrinkFrame) {
    // The world's turn shrinks from the whole of the player's x at frame 30 to none at 60, while
    // the player is turned by a growing part of -p, ending at its own place on the unturned moon.
    DrawWorld(TurnBy(p * static_cast<float>(kShrinkFrame - e) / 30.0f));
    const Transform2D turn = TurnBy(-p * static_cast<float>(e - kTurnBackFrame) / 30.0f);
    field.player.Draw(&turn);
    return;
  }
  DrawWorld(Transform2D());
  if (e < kStarsFrame) {
    // t runs from 0 at frame 60 to 1 at 180; the rotation reaches -12288, three whole turns, as he
    // shrinks to nothing.
    const float t = static_cast<float>(e - kShrinkFrame) / 120.0f;
    Sprite ovi(518.0f, 412.0f, 582.0f, 348.0f);
    ovi.Translated(ovi, (1.0f - t) * -300.0f, (1.0f - t) * 150.0f, true);
    ovi.Scaled(ovi, 1.0f - t, 1.0f - t, true);
    ovi.Rotated(ovi, static_cast<int>(t * -12288.0f), true);
    oviPictures[0].Draw(ovi, 0, 0);
  } else {
    Sprite stars(350.0f, 700.0f, 750.0f, 75.0f);
    stars.Scaled(stars, 0.25f, 0.25f, true);
    stars.Rotated(stars, 512, true);
    const int alpha = (e - kStarsFrame) * 3;
    // Alpha climbs 3 a frame and is held at 255 from frame 265 on: 85 × 3 = 255.
    stars.SetAlpha(static_cast<std::uint8_t>(alpha < 256 ? alpha : 255));
    oviConstellation.Draw(stars, 0, 0);
  }
  const Transform2D turn = TurnBy(-p);
  field.player.Draw(&turn);
}

void OviStageScene::DrawMiss() {
  switch (missSubState) {
    case 0:
      DrawFlightField();
      if (missEffect) missEffect->Draw();
      break;
    case 1:
      // Nothing is drawn once the fade has ended, leaving the screen dark.
      if (!transition || transition->IsDead()) break;
      DrawFlightField();
      missEffect->Draw();
      transition->Draw();
      break;
    case 4:
      if (!transition) break;
      DrawFlightField();
      transition->Draw();
      break;
    default: break;  // the dark pause
  }
}

void OviStageScene::DrawFlightField() {
  // The player is not drawn here; the flight draws it and the HUD on top.
  const Transform2D world = WorldTurn(field.player.box.left);
  DrawWorld(world);
  for (const Handle<WindBullet>& gust : field.wind) gust->Draw(world);
  field.boss.Draw(world);
}

void OviStageScene::DrawWorld(const Transform2D& transform) {
  Sprite quad;
  starSky.Draw(transform.Apply(quad, starQuad), 0, 0);
  spring.Draw(transform.Apply(quad, springQuad), 0, 0);
  for (const Sprite& layer : cloudQuads) clouds.Draw(transform.Apply(quad, layer), 0, 0);
  // The order is back to front: sky, spring, clouds, pillars, then the moon over them.
  field.DrawBolts(transform);
  moon.Draw(transform.Apply(quad, moonQuad), 0, 0);
}
