#pragma once
// The base of the event scenes that play a timeline of their own (carry the
// player, move the camera, switch areas, end the stage), where a plain
// conversation is an EventRunner.
//
// Starting one: an actor calls StartSceneIfFree (stage/SceneStarter.h) with
// a maker of the scene; the scene is then built with the stage's controller
// and linked to the current map, the player and the camera. From the next
// frame the stage runs the scene's Update instead of play and shows only its
// Draw, until it sets finished: with the goal flag set the course clear
// follows, otherwise play resumes in whatever area is current.
//
// What the base keeps:
// - stage and stageCounter: the scene's own step, 0 first, and the frames
//   counted in it. Each Update first raises the counter (CountFrame), then
//   acts by stage; EnterStage moves on with the counter back at 0.
// - imagesChosen: false until the first Update has bound the pictures that
//   depend on the player's form (BindFormPicture).
// - script: a talking scene loads it in its constructor (LoadScript, with the
//   controller it was built with), runs it once an Update in its talking
//   stage (RunScript: true once the script is over, when the scene
//   finishes) and draws it last (DrawScript).
// - transition: a fade or wipe (SceneTransition.h).
//
// A scene's Draw draws the whole picture, in this order: DrawField (the
// map's background, tiles and actors, and when asked its player shots and
// items and its bullets), the scene's own pictures (and the player, where it
// is shown), DrawEffects (the map's effects), then the script. Pictures are
// placed in view pixels: area tiles less the camera's origin, times 32
// (ViewX, ViewY).
//
// Moving to another area: MoveSceneToArea (bosses/AreaMove.h).
#include <cstdint>
#include <string>

#include "bosses/SceneTransition.h"
#include "engine/Controller.h"
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "stage/EventScene.h"
#include "stage/EventScript.h"

class AreaMap;
class Sprite;

// The map as play shows it under the player: its background, tiles and
// actors, and with withLists its player shots and items and its bullets.
void DrawMapField(AreaMap& map, bool withLists);

class StagedScene : public EventScene {
 public:
  int stage = 0;
  int stageCounter = 0;
  std::uint8_t imagesChosen = 0;
  Handle<EventScript> script;
  SceneTransition transition;

  // Binds "Img\Kelvra\" + the form's prefix + pose + ".png": "n_" in the
  // normal form, "h_" the orb, "b_" the broom, "r_" the dark one when
  // withDark is set. Any other form binds nothing and answers false: the
  // picture is then not drawn (DrawIfBound).
  static bool BindFormPicture(Drawable& picture, int form, const std::string& pose, bool withDark);
  // Draws the quad with the picture only when a texture is bound, never as
  // a plain white quad.
  static void DrawIfBound(Drawable& picture, Sprite& quad);

 protected:
  void CountFrame() { ++stageCounter; }
  void EnterStage(int next) {
    stage = next;
    stageCounter = 0;
  }

  // The script at path (in Data\Event), advanced by input's buttons.
  void LoadScript(const Handle<Controller>& input, const std::string& path);
  // One run of the script; true once it is over (its task dead).
  bool RunScript();
  void DrawScript() const;

  // The music and every sound effect stopped, as a scene that ends the
  // stage's music does in its constructor.
  static void Silence();

  void DrawField(bool withLists) const;
  void DrawEffects() const;
  // A position in area tiles as view pixels.
  float ViewX(float tilesX) const;
  float ViewY(float tilesY) const;
};
