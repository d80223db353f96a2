/*
 * Holds the helpers that every staged scene shares: loading and running the script, drawing the
 * map field under the scene's own pictures, converting to view pixels, and binding the player's
 * pictures by form.
 */
#include "bosses/StagedScene.h"

#include "engine/MusicManager.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"

void StagedScene::LoadScript(const Handle<Controller>& input, const std::string& path) {
  // A new EventScript replaces any earlier one, and the controller is set after loading.
  script.Reset(new EventScript);
  script->Load(path);
  script->SetInput(input);
}

bool StagedScene::RunScript() {
  script->Run();
  // Returns true in the first update in which the script's task is dead; the scene finishes then.
  return script->IsDead();
}

void StagedScene::DrawScript() const {
  // A scene that never loaded a script draws nothing here.
  if (script) script->Draw();
}

void StagedScene::Silence() {
  gMusicManager->Stop();
  gSoundManager->Stop();
}

void StagedScene::DrawField(bool withLists) const { DrawMapField(*areaMap, withLists); }

void DrawMapField(AreaMap& map, bool withLists) {
  map.background.Draw();
  gGameState->DrawTiles();
  map.actors.ForEach([](Actor& actor) { actor.Draw(); });
  // Without withLists, items and bullets are left out, as SelunaiScene draws it.
  if (!withLists) return;
  map.items.ForEach([](ItemBase& item) { item.Draw(); });
  map.bullets.ForEach([](Bullet& bullet) { bullet.Draw(); });
}

void StagedScene::DrawEffects() const { areaMap->effects.Draw(); }

float StagedScene::ViewX(float tilesX) const { return (tilesX - camera->viewX) * 32.0f; }

float StagedScene::ViewY(float tilesY) const { return (tilesY - camera->viewY) * 32.0f; }

bool StagedScene::BindFormPicture(Drawable& picture, int form, const std::string& pose, bool withDark) {
  const char* prefix = nullptr;
  switch (form) {
    case kFormNormal: prefix = "n_"; break;
    case kFormOrb: prefix = "h_"; break;
    case kFormBroom: prefix = "b_"; break;
    case kFormDark: prefix = withDark ? "r_" : nullptr; break;
    default: break;
  }
  if (prefix == nullptr) return false;
  // For example, the normal form with pose "walk" binds Img\Kelvra\n_walk.png.
  picture.SetTexture(gTextureManager->Get(std::string("Img\\Kelvra\\") + prefix + pose + ".png"), 0, 0);
  return true;
}

void StagedScene::DrawIfBound(Drawable& picture, Sprite& quad) {
  if (picture.GetTexture()) picture.Draw(quad, 0, 0);
}
