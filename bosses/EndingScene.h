#pragma once
// The ending, which the beaten last boss starts in place of the course
// clear. The player walks to x 8.5 (its box's left edge) and Librane talks
// over the stage; the boss course clear follows without the walk; then a
// tile fade leads to the picture show: eight stage backgrounds behind a
// rising and falling curtain in a window in the middle, 46 pictures sliding
// down the side columns, the staff roll scrolling up, the player on the
// broom and Librane running at the bottom, and the closing talk. OK pressed
// six times fades it out and the stage ends as cleared (result 1). Played
// back from a replay it ends right after the course clear (result 0).
//
// Neither of its talks is given the controller: only their timed waits pass.
#include <cstdint>

#include "bosses/StagedScene.h"
#include "engine/Drawable.h"
#include "engine/FrameSet.h"
#include "engine/Handle.h"
#include "stage/BackgroundHolder.h"
#include "stage/CourseClear.h"

class EndingScene : public StagedScene {
 public:
  enum Stage : int { kWalkIn = 0, kFadeToShow = 1, kShow = 2 };
  static constexpr float kStandX = 8.5f;
  static constexpr float kWalkStep = 1.0f / 8.0f;
  static constexpr int kCourseClearAt = 1199;
  static constexpr int kPictures = 46;
  static constexpr int kBackgrounds = 8;
  static constexpr int kBackgroundKinds[kBackgrounds] = {8, 7, 6, 5, 3, 2, 1, 0};
  static constexpr int kCurtainFrom = 121;  // the show's frame at which the first curtain starts rising
  static constexpr int kBackgroundFrames = 480;
  static constexpr int kClosingTalkAt = 3720;
  static constexpr int kPresses = 5;  // OK presses before the one that fades out
  static constexpr int kClosingFrames = 120;
  static constexpr std::uint32_t kFadeOrder = 17;

  // Stops every sound and plays the ending's first music. input: the real
  // controller (the player stands frozen); an empty one takes the stage's.
  explicit EndingScene(const Handle<Controller>& input);

  void Update() override;
  void Draw() override;

  // The curtain's bottom edge (view pixels) at frame d of a background.
  static float CurtainEdge(int d);
  // Whether picture pair k (pictures 2k and 2k + 1) shows at that frame of
  // the show: its square lies between the window's top and bottom.
  static bool PicturePairShown(int k, int showFrame);

  Handle<Controller> input;
  std::uint8_t arrived = 0;  // the player stands at kStandX
  Handle<CourseClear> courseClear;
  int okLeft = kPresses;
  int ringPosition = 0;
  int backgroundsShown = 0;
  int pictureFrames = 0;
  float curtainEdge = 95.0f;
  int runnerFrame = 0;
  int libraneFrame = 0;
  Handle<BackgroundHolder> backgrounds[kBackgrounds];

 private:
  // The player's step toward kStandX; true once it stands there.
  bool WalkIn();
  void Talk(int c);
  void UpdateShow();
  // Loads the show's pictures and makes its backgrounds.
  void SetUpShow();
  // picture: the screen a tile fade breaks up; none for a plain fade.
  void StartFade(int type, int frames, const Handle<Texture>& picture = Handle<Texture>());
  void DrawShow();
  void DrawBlack(std::uint8_t alpha);
  void DrawRunners();
  void DrawCurtain();

  Drawable pictures[kPictures];
  Drawable staff;
  Drawable black;  // no picture: the curtain, side bars, bottom box and fades
  FrameSet<6> runner;
  FrameSet<3> librane;
};
