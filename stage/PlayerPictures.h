#pragma once
// Kelvra's pictures, one set per form ("n_" normal, "h_" orb, "b_" broom and
// free flight, "r_" dark, all under "Img\Kelvra\"), the choice of one picture
// and quad from the player's form, mode, state and flags, and the animation
// step that turns the animated sets.
#include "engine/Drawable.h"
#include "engine/FrameSet.h"

class Player;
class Sprite;

// An animated set and the frame it shows.
template <int N> struct AnimatedSet {
  AnimatedSet() : at(frames.Begin()) {}
  Drawable& Current() { return at.Current(); }
  Drawable& First() { return frames.frames[0]; }
  void Advance() { at.Next(); }
  void Rewind() { at = frames.Begin(); }

  FrameSet<N> frames;
  typename FrameSet<N>::Iter at;
};

// The pictures that the normal, orb and broom forms have alike.
struct FormPictures {
  Drawable stand;
  Drawable sit;
  Drawable brake;
  Drawable jump;
  Drawable carryInAir;
  AnimatedSet<6> run;
  AnimatedSet<4> spin;
  AnimatedSet<3> carryRun;
};

// Binds a form's pictures, "Img\Kelvra\" + its letter + "_stand.png" and
// the others (nothing while no texture manager exists).
void BindFormPictures(FormPictures& set, char letter);

// How a picture's quad is changed from the plain 64 x 64 one on the feet.
enum class QuadShape {
  kPlain,
  kWide,    // twice as wide about its centre
  kTurned,  // mirrored: faces against the facing
  kWideTurned,
  kTallWide,     // 128 x 128 on the feet
  kTallForward,  // 128 x 128 reaching 96 pixels ahead of the centre
  kLowWide,      // wide, 16 pixels lower
};

class PlayerPictures {
 public:
  // Binds every picture (nothing while no texture manager exists).
  PlayerPictures();
  PlayerPictures(const PlayerPictures&) = delete;
  PlayerPictures& operator=(const PlayerPictures&) = delete;

  // The animation step at the end of a player's update.
  void Animate(Player& player);
  // Every set back on its first frame.
  void Rewind();
  // The player once, at alpha 127 while invincible; nothing while the
  // player is not visible or its state shows no picture.
  void Draw(const Player& player, float cameraX, float cameraY);
  // The picture and shape for the player's form and state (null: none).
  Drawable* Choose(const Player& player, QuadShape& shape);

  FormPictures normal;
  FormPictures orb;
  FormPictures broom;
  Drawable orbThrow;
  Drawable broomSwing[2];  // wind-up, striking
  AnimatedSet<4> hover;
  AnimatedSet<2> flight;
  AnimatedSet<6> fullGaugeRun;
  Drawable darkStand;
  Drawable darkJump;
  Drawable darkFall;
  AnimatedSet<4> darkRun;

 private:
  Drawable* ChooseCommon(const Player& player, FormPictures& set, bool currentCarryRunWhenBraking, QuadShape& shape);
  Drawable* ChooseBroom(const Player& player, QuadShape& shape);
  Drawable* ChooseDark(const Player& player);
};

// The quad for a shape, in view pixels: centre x and feet y, facing.
void ShapePlayerQuad(Sprite& quad, float centreX, float feetY, bool facingRight, QuadShape shape);
