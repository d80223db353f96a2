#pragma once
// The sequence that ends a cleared stage: the player's figure glides onto
// the goal and walks into it, the jingle plays, the frozen screen spins away
// over the goal picture and the tally of the bonuses slides in. The final
// score and special score go into the GameState when it is made. The stage
// (and the ending, without the walk) updates and draws it until done.
#include <cstdint>

#include "engine/BitmapText.h"
#include "engine/Color.h"
#include "engine/Controller.h"
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

class GameState;

class CourseClear {
 public:
  enum Phase : int { kSetUp = 0, kGlide = 1, kWalk = 2, kJingle = 3, kSpinAway = 4, kWaiting = 5 };
  static constexpr int kRunPictures = 6;
  static constexpr int kJingleFrames = 120;
  static constexpr int kSpinFrames = 60;
  static constexpr int kConfirmAfter = 120;  // arrival frames before the button counts
  static constexpr int kConfirmButton = 4;

  // Computes the tally into the GameState and builds the lines. noWalk: the
  // stage was cleared by a boss (or it is the ending); keepMapPicture: the
  // ending's, which keeps the music and the map picture alone.
  CourseClear(GameState* gameState, const Handle<Controller>& input, std::uint8_t noWalk, std::uint8_t keepMapPicture);
  virtual ~CourseClear() = default;
  CourseClear(const CourseClear&) = delete;
  CourseClear& operator=(const CourseClear&) = delete;

  void Update();
  void Draw();
  // The two pictures shown before the spin when there is no walk.
  void SetScreenTextures(const Handle<Texture>& first, const Handle<Texture>& second);

  // The slide of tally group k (0 to 4) at a tally count: from 320 pixels
  // right of its place to 0, 10 frames after the group before it.
  static float SlideOffset(int tallyCount, int group);

  GameState* gameState;
  Drawable jumpPicture;
  Drawable runPictures[kRunPictures];
  Drawable standPicture;
  Drawable goalFigure1;
  Drawable goalFigure2;
  Drawable goalFigure3;
  Drawable goalBackdrop;
  Drawable screenCapture1;
  Drawable screenCapture2;
  float figureX = 0.0f;  // tiles: the player's box at the clear
  float figureY = 0.0f;
  float figureWidth = 0.0f;
  float figureHeight = 0.0f;
  std::uint8_t figureFacing = 1;
  int phaseCounter = 0;
  int arrivalCounter = 0;
  Handle<Controller> input;
  int phase = kSetUp;
  int frameCounter = 0;
  int tallyCounter = 0;  // 0 until the tally starts
  std::uint8_t noWalk;
  std::uint8_t keepMapPicture;
  int newScore = 0;
  int specialScore = 0;
  BitmapText scoreTitle;
  BitmapText scoreBefore;
  BitmapText livesLine;
  BitmapText starsLine;
  BitmapText timeLine;
  BitmapText newScoreLine;
  BitmapText recordNote;
  BitmapText specialScoreLine;
  BitmapText specialLivesLine;
  BitmapText specialStarsLine;
  BitmapText specialTitle;
  BitmapText perfectNote;
  Drawable underline;
  Color colourA{0xFFACFFFF};
  Color colourB{0xFFACFFFF};
  Color colourC{0xFFACFFFF};
  Color colourD{0xFFACFFFF};
  int blinkCounter = 0;
  std::uint8_t done = 0;

 private:
  void Tally();
  void SetUp();
  void SetUpWithoutWalk();
  void FinishJingle();
  void Confirm();
  void DrawWalk();
  void DrawSpin();
  void DrawTally();

  Sprite fullView;
  Sprite spinQuad;  // screen capture 2's last quad
};
