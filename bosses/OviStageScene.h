#pragma once
// The flying stage: a scene that takes over its stage for good. After
// Ovi's talk Kelvra takes off (she drifts away, Ovi's picture flies in, the
// screen fades and wipes) and the fight is played on the rim of a small
// moon against the night sky (MoonField): Kelvra stays on top while the
// moon, its switch pillars, Ovi and his wind turn under her. Five pillar
// strikes win: the picture turns back, Ovi shrinks away, his constellation
// fades in, and the stage goes to the boss course clear. A hit (or the end
// of the time limit) costs a life: the screen fades with her falling body
// and, with lives left, the flight starts again with Ovi at home and his
// hits kept, to the boss music; else the stage ends as failed.
// The trigger of area object 216 (OviStageTrigger) installs it.
#include <cstdint>

#include "bosses/MoonField.h"
#include "engine/Controller.h"
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/TransitionController.h"
#include "stage/EventScene.h"
#include "stage/EventScript.h"
#include "stage/MissEffect.h"

class OviStageScene : public EventScene {
 public:
  enum State : unsigned int { kScript = 0, kTakeOff = 1, kApproach = 2, kFlight = 3, kVictory = 4, kMiss = 5 };
  static constexpr int kFadeFrame = 120;      // of the take-off
  static constexpr int kApproachFrames = 60;  // after the wipe, exceeded when the flight starts
  static constexpr int kVictoryFrames = 300;  // exceeded when the course clear takes over
  static constexpr int kMissDarkFrames = 90;  // exceeded when the miss goes on
  static constexpr int kCloudLayers = 3;

  // The talk "Data\Event\OviEvent.dat" on the input, the play field with
  // the player frozen on the same input, and the pictures.
  explicit OviStageScene(const Handle<Controller>& input);

  void Update() override;
  void Draw() override;

  MoonField field;
  int frameCounter = 0;  // of the take-off, the approach and the victory
  int missSubState = 0;  // 0 to 4 in a miss
  unsigned int state = kScript;
  Handle<TransitionController> transition;
  Drawable moon;
  Sprite moonQuad;
  Drawable starSky;
  Sprite starQuad;
  Drawable clouds;
  Sprite cloudQuads[kCloudLayers];
  Drawable spring;
  Sprite springQuad;
  Drawable oviConstellation;
  Drawable oviPictures[2];  // the take-off's and the victory's
  Handle<EventScript> script;
  Handle<MissEffect> missEffect;
  int missWait = 0;
  int secondFrames = 0;  // toward the next second of the time limit

 private:
  void UpdateTakeOff();
  void UpdateApproach();
  void UpdateFlight();
  void UpdateVictory();
  void UpdateMiss();
  void StartMiss();
  // A new transition of its type, replacing the current one.
  void StartTransition(std::uint32_t drawOrder, int type, int frames);
  // Updates the transition; true once it has finished (it is then
  // released).
  bool TransitionEnded();

  void DrawStage();
  void DrawTakeOff();
  void DrawApproach();
  void DrawVictory();
  void DrawMiss();
  // The star sky, the spring constellation, the clouds, the pillars and
  // the moon, each through the transform.
  void DrawWorld(const Transform2D& transform);
  // The backdrop, the wind and Ovi as the flight shows them.
  void DrawFlightField();
};
