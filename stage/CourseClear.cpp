/*
 * Runs the course-clear sequence as a phase machine: Update advances one step a frame and Draw
 * chooses the picture by phase. The constructor tallies the bonuses into the GameState straight
 * away. The first update binds the pictures and picks the starting phase; the glide, walk, jingle,
 * spin-away and waiting phases follow. tallyCounter starts with the spin and drives the sliding
 * tally lines and the blinking notes. In the waiting phase the confirm button leads to Confirm,
 * which stores or releases the map picture and sets done.
 */
#include "stage/CourseClear.h"

#include <algorithm>
#include <string>

#include "engine/MusicManager.h"
#include "engine/SoundManager.h"
#include "engine/TextureManager.h"
#include "engine/Transform2D.h"
#include "stage/GameState.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kTitleColour = 0xFFFFFFAC;
constexpr float kStep = 1.0f / 32.0f;  // the figure's glide and walk, tiles a frame
constexpr int kPoseFrames = 6;         // the goal figure's first pose after arrival
constexpr int kRecordFrames = 180;     // tally frames before the notes blink
constexpr int kResultFrames = 120;     // tally frames before the results show
constexpr int kBlinkFrames = 30;

// The folder prefix of a form's figure pictures; null when it has none.
const char* FigurePrefix(int form) {
  switch (form) {
    case kFormNormal: return "Img\\Kelvra\\n_";
    case kFormOrb: return "Img\\Kelvra\\h_";
    case kFormBroom: return "Img\\Kelvra\\b_";
    default: return nullptr;
  }
}

void Bind(Drawable& picture, const std::string& path) { picture.SetTexture(gTextureManager->Get(path), 0, 0); }

// Draws only what has a picture: the forms without figure pictures show none.
void DrawBound(Drawable& picture, Sprite& quad) {
  if (picture.GetTexture()) picture.Draw(quad, 0, 0);
}

void Line(BitmapText& line, float glyphSize, float advance, int alignment, const std::string& text) {
  line.SetLayout(glyphSize, advance, alignment);
  line.SetText(text);
}

void Figure(BitmapText& line, const std::string& label, int value, int places) {
  // The label is right-aligned with 32-pixel glyphs and an 18-pixel advance; the value follows,
  // padded with spaces to places digits.
  Line(line, 32.0f, 18.0f, BitmapText::kRight, label);
  line.AppendNumber(value, places, ' ');
}

void StopMusic() {
  gMusicManager->Stop();
  gMusicManager->ClearPreloaded();
}

}  // namespace

CourseClear::CourseClear(GameState* gameState, const Handle<Controller>& input, std::uint8_t noWalk,
                         std::uint8_t keepMapPicture)
    : gameState(gameState), input(input), noWalk(noWalk), keepMapPicture(keepMapPicture) {
  Tally();
  fullView.SetRect(0.0f, 480.0f, 640.0f, 0.0f);
  Bind(underline, "Img\\System\\line.png");
}

void CourseClear::Tally() {
  GameState& state = *gameState;
  // A second clear in the same play starts again from the score before
  // the first, so that the bonuses count once.
  if (state.clearTallied == 0) {
    state.clearTallied = 1;
    // Every tally adds its bonuses to scoreBeforeClear, so a repeated tally gives the same score.
    state.scoreBeforeClear = state.score;
  }
  const int lives = state.lives;
  const int stars = state.starsCollected;
  const int before = state.scoreBeforeClear;
  const int livesBonus = lives * 10000;
  const int starsBonus = stars * stars * 10;
  const int timeBonus = std::max(state.timeLeft, 0) * 100;  // no limit (-1) gives nothing
  // Example: 1200 before, 3 lives, 4 stars and 50 seconds left give 1200 + 5000 + 160 + 30000 =
  // 36360.
  newScore = before + timeBonus + starsBonus + livesBonus;
  state.score = newScore;
  const int specialLives = lives * 10;
  // Integer division scales the stars to 50 by the stage's count: 7 of 10 gives 35. A stage
  // without stars gives 50 per star. Five lives and all stars give 100, the value that shows
  // Perfect.
  const int specialStars = state.starsInStage != 0 ? stars * 50 / state.starsInStage : stars * 50;
  specialScore = specialLives + specialStars;
  state.specialScore = specialScore;

  Line(scoreTitle, 38.0f, 20.0f, BitmapText::kLeft, "Score");
  Figure(scoreBefore, "", before, 0);
  Figure(livesLine, "Kelvra = ", livesBonus, 6);
  Figure(starsLine, "Starts = ", starsBonus, 6);
  Figure(timeLine, "Time = ", timeBonus, 6);
  Figure(newScoreLine, "", newScore, 6);
  Line(recordNote, 32.0f, 18.0f, BitmapText::kRight, "NewRecored!!");
  Line(specialTitle, 38.0f, 20.0f, BitmapText::kLeft, "SpecialScore");
  Figure(specialLivesLine, "Kelvra = ", specialLives, 4);
  Figure(specialStarsLine, "Starts = ", specialStars, 4);
  Figure(specialScoreLine, "", specialScore, 4);
  Line(perfectNote, 32.0f, 18.0f, BitmapText::kRight, "Perfect!!");
}

void CourseClear::SetScreenTextures(const Handle<Texture>& first, const Handle<Texture>& second) {
  screenCapture1.SetTexture(first, 1, 0);
  screenCapture2.SetTexture(second, 1, 0);
}

void CourseClear::Update() {
  switch (phase) {
    case kSetUp:
      // kSetUp lasts one update, since both set-up paths set another phase.
      if (noWalk != 0)
        SetUpWithoutWalk();
      else
        SetUp();
      break;
    case kGlide:
      // At 1/32 tile a frame, a 2-tile drop to goalY takes 64 frames.
      figureY -= kStep;
      if (figureY <= gameState->goalY) {
        figureY = gameState->goalY;
        phase = kWalk;
      }
      break;
    case kWalk:
      // The figure walks left until its right edge reaches goalX; the goal sound then opens the
      // jingle.
      if (figureX + figureWidth > gameState->goalX) {
        figureX -= kStep;
      } else {
        phase = kJingle;
        gSoundManager->Play("Sound\\goal.wav");
      }
      break;
    case kJingle:
      phaseCounter += 1;
      // phaseCounter counts only in the jingle, so the goal figure's first pose shows for its
      // first 6 frames.
      if (phaseCounter > kJingleFrames) FinishJingle();
      break;
    case kSpinAway:
      arrivalCounter += 1;
      // arrivalCounter carries on into waiting, so the button is read only once it passes 120,
      // about 60 updates into waiting.
      if (arrivalCounter > kSpinFrames) phase = kWaiting;
      break;
    case kWaiting:
      arrivalCounter += 1;
      if (arrivalCounter > kConfirmAfter && input->IsPressed(kConfirmButton)) Confirm();
      break;
    default: break;
  }
  frameCounter += 1;
  // tallyCounter counts only once FinishJingle or SetUpWithoutWalk has set it to 1.
  if (tallyCounter > 0) tallyCounter += 1;
}

void CourseClear::SetUp() {
  const Player& player = gameState->player;
  // For a form without a prefix no figure pictures are bound, and DrawBound then draws no figure.
  if (const char* prefix = FigurePrefix(player.form)) {
    const std::string folder(prefix);
    Bind(standPicture, folder + "stand.png");
    for (int i = 0; i < kRunPictures; ++i) Bind(runPictures[i], folder + "dash" + std::to_string(i + 1) + ".png");
    Bind(jumpPicture, folder + "jump.png");
  }
  figureX = player.left;
  figureY = player.bottom;
  figureWidth = player.width;
  figureHeight = player.height;
  figureFacing = player.facing;
  // The second and third goal pictures are the poses that DrawWalk shows after arrival.
  if (gameState->otherGoalFlag != 0) {
    Bind(goalFigure1, "Img\\Object\\wobbloa1.png");
    Bind(goalFigure2, "Img\\Object\\wobbloa_goal.png");
    Bind(goalFigure3, "Img\\Object\\wobbloa_goal.png");
  } else {
    Bind(goalFigure1, "Img\\Object\\kinokoa1.png");
    Bind(goalFigure2, "Img\\Object\\akuma_010.png");
    Bind(goalFigure3, "Img\\Object\\akuma_011.png");
  }
  Bind(goalBackdrop, "Img\\Event\\goal.png");
  // A figure at or above the goal glides down first; one below it starts walking at its own
  // height.
  phase = figureY >= gameState->goalY ? kGlide : kWalk;
  StopMusic();
  arrivalCounter = 0;
}

void CourseClear::SetUpWithoutWalk() {
  Bind(goalBackdrop, "Img\\Event\\goal.png");
  if (keepMapPicture == 0) StopMusic();
  arrivalCounter = 0;
  if (keepMapPicture != 0) {
    phase = kSpinAway;
    tallyCounter = 1;
  } else {
    gSoundManager->Play("Sound\\goal.wav");
    phase = kJingle;
  }
}

void CourseClear::FinishJingle() {
  phase = kSpinAway;
  // The plain capture fades out over the second capture during the spin, and the second capture is
  // what stays.
  SetScreenTextures(gTextureManager->CaptureScreen(0, 0, false), gTextureManager->CaptureScreen(41, 50, true));
  tallyCounter = 1;
}

void CourseClear::Confirm() {
  if (keepMapPicture == 0)
    gameState->mapPicture = gTextureManager->CaptureScreen(0, 0, false);
  else
    gameState->mapPicture.Release();
  done = 1;
}

float CourseClear::SlideOffset(int tallyCount, int group) {
  // Group k starts at count 10k and slides 320 pixels in 30 frames: group 1 at count 25 sits 320 -
  // 15 x 10.67 = 160 pixels right. Before its start the offset is over 320.
  const float offset = 320.0f - static_cast<float>(tallyCount - 10 * group) * 10.666667f;
  return offset > 0.0f ? offset : 0.0f;
}

void CourseClear::Draw() {
  // Up to the jingle the walk scene shows, or without a walk the two captures with the first on
  // top; later phases show the spin.
  if (phase <= kJingle) {
    if (noWalk == 0) {
      DrawWalk();
    } else {
      screenCapture2.Draw(fullView, 0, 0);
      screenCapture1.Draw(fullView, 0, 0);
    }
  } else {
    DrawSpin();
  }
  if (tallyCounter > 0) DrawTally();
}

void CourseClear::DrawWalk() {
  const Camera& camera = *gameState->camera;
  const float cx = camera.viewX;
  const float cy = camera.viewY;
  const float gx = gameState->goalX;
  const float gy = gameState->goalY;
  Sprite goalQuad;
  // Tiles relative to the camera times 32: the goal is 2 x 2 tiles from (goalX, goalY), and the
  // figure quad is 2 tiles wide about the box centre and 2 tall from its bottom.
  goalQuad.SetRect((gx - cx) * 32.0f, (gy - cy + 2.0f) * 32.0f, (gx - cx + 2.0f) * 32.0f, (gy - cy) * 32.0f);
  const float centre = figureX + figureWidth / 2.0f - cx;
  Sprite figureQuad;
  figureQuad.SetRect((centre - 1.0f) * 32.0f, (figureY - cy + 2.0f) * 32.0f, (centre + 1.0f) * 32.0f,
                     (figureY - cy) * 32.0f);
  gameState->DrawMap(true);
  switch (phase) {
    case kSetUp:
    case kGlide: {
      DrawBound(goalFigure1, goalQuad);
      const float widen = gameState->player.form == kFormBroom ? 2.0f : 1.0f;
      // A negative x scale mirrors the figure when figureFacing is 0; the broom form is drawn
      // twice as wide.
      figureQuad.Scaled(figureQuad, figureFacing != 0 ? widen : -widen, 1.0f, true);
      DrawBound(jumpPicture, figureQuad);
      break;
    }
    case kWalk:
      DrawBound(goalFigure1, goalQuad);
      figureQuad.Scaled(figureQuad, -1.0f, 1.0f, true);  // walking left, into the goal
      // The six run pictures change every 10 frames.
      DrawBound(runPictures[frameCounter / 10 % kRunPictures], figureQuad);
      break;
    default:
      DrawBound(phaseCounter < kPoseFrames ? goalFigure2 : goalFigure3, goalQuad);
      DrawBound(standPicture, figureQuad);
      break;
  }
}

// The frozen screen shrinks, drifts down-left, spins about its upright axis
// and fades to the tinted copy over the goal picture; then both stay.
void CourseClear::DrawSpin() {
  goalBackdrop.Draw(fullView, 0, 0);
  if (phase == kWaiting) {
    screenCapture2.Draw(spinQuad, 0, 0);
    return;
  }
  const int t = arrivalCounter;
  // m runs from 0 to 1 over the spin: at t 30 the quad is shifted 75 pixels left and 50 down,
  // scaled to 0.75 and turned 2048, half a turn.
  const float m = static_cast<float>(t) * (1.0f / 60.0f);
  const int angle = t * 4096 / 60;
  spinQuad.SetRect(-150.0f * m, 480.0f - 100.0f * m, 640.0f - 150.0f * m, -100.0f * m);
  spinQuad.Scaled(spinQuad, 1.0f - m / 2.0f, 1.0f - m / 2.0f, true);
  spinQuad.RotatedDepth(spinQuad, angle, true);
  screenCapture2.Draw(spinQuad, 0, 0);
  Sprite fading;
  spinQuad.RotatedDepth(fading, angle, false);
  // The alpha falls from 255 to 0 over 60 frames: 128 at t 30.
  fading.SetAlpha(static_cast<std::uint8_t>(255 - t * 255 / 60));
  screenCapture1.Draw(fading, 0, 0);
}

void CourseClear::DrawTally() {
  Transform2D slides[5];
  // Every draw recomputes each group's translation from tallyCounter.
  for (int k = 0; k < 5; ++k) slides[k].SetTranslation(SlideOffset(tallyCounter, k), 0.0f);
  scoreTitle.Draw(288.0f, 440.0f, kTitleColour, &slides[0]);
  scoreBefore.Draw(630.0f, 440.0f, kWhite, &slides[0]);
  livesLine.Draw(630.0f, 400.0f, kWhite, &slides[1]);
  starsLine.Draw(630.0f, 360.0f, kWhite, &slides[2]);
  timeLine.Draw(630.0f, 320.0f, kWhite, &slides[3]);
  specialTitle.Draw(288.0f, 160.0f, kTitleColour, &slides[0]);
  specialLivesLine.Draw(630.0f, 120.0f, kWhite, &slides[1]);
  specialStarsLine.Draw(630.0f, 80.0f, kWhite, &slides[2]);
  for (float top : {320.0f, 80.0f}) {
    Sprite rule;
    // The two rules slide as group 4 at the heights of the time line and the special stars line.
    slides[4].Apply(rule, Sprite(320.0f, top, 635.0f, top - 8.0f));
    underline.Draw(rule, 0, 0);
  }

  // blinkCounter cycles through 0 to 30, and each return to 0 steps the result colours.
  if (tallyCounter > kRecordFrames) {
    blinkCounter += 1;
    if (blinkCounter > kBlinkFrames) blinkCounter = 0;
    // The record note changes hue every frame while newScore is above highScore, compared as
    // unsigned values.
    if (static_cast<unsigned>(gameState->highScore) < static_cast<unsigned>(newScore)) {
      colourA.RotateHue(30.0f);
      if (blinkCounter == 0) colourC.RotateHue(70.0f);
      recordNote.Draw(630.0f, 240.0f, colourA.argb, nullptr);
    }
    if (specialScore == 100) {
      colourB.RotateHue(30.0f);
      if (blinkCounter == 0) colourD.RotateHue(-70.0f);
      perfectNote.Draw(630.0f, 0.0f, colourB.argb, nullptr);
    }
  }
  if (tallyCounter > kResultFrames) {
    // colourC and colourD change only while their note is shown, so without a record or a perfect
    // score these lines keep their first colour.
    newScoreLine.Draw(630.0f, 280.0f, colourC.argb, nullptr);
    specialScoreLine.Draw(630.0f, 40.0f, colourD.argb, nullptr);
  }
}
