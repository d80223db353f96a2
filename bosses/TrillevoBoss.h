#pragma once
// Trillevo, the boss of a one-screen room in the village's closing
// darkness. After her talk she stands a while, then hops toward Kelvra in
// three ever higher jumps and throws a note at her on every landing; a
// diving stomp knocks her down, and she springs up out of it throwing a
// ring of notes, one more for every stomp taken. The darkness round Kelvra
// closes in with each stomp. Five diving stomps beat her, or 127 ordinary
// orb shots, which also earn 100000 points; strong shots pass through her.
// Her notes' colours come from a generator of her own, seeded with 0, so
// every fight and every replay colours them alike.
#include <cstdint>

#include "bosses/TallBoss.h"
#include "engine/Drawable.h"
#include "engine/FrameSet.h"
#include "engine/MersenneTwister.h"

class TrillevoBoss : public TallBoss {
 public:
  enum Move : int { kStanding = 0, kJumping = 1, kKnockedDown = 3 };
  static constexpr int kStomps = 5;
  static constexpr int kShots = 127;
  static constexpr int kShotBonus = 100000;

  TrillevoBoss();

  void Update() override;
  // Her body, then the darkness round the player while stomps are left.
  void Draw() override;
  bool TouchPlayer(Player& player) override;
  // After the player's miss: from her placed position into the second jump
  // of a cycle; the stomps and shots taken stay.
  void Reset() override;
  // An ordinary shot costs one of her shots left; a strong one flies on.
  bool StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t facing,
                   std::uint8_t strong) override;

  // One frame of a jump: the move and gravity, a wall turns her round, a
  // floor (or the map's bottom) lands her. True on a landing. Reads the
  // map only, so that a copy of her can foresee her jumps.
  bool JumpStep();
  // Half the lit window's size (its width is 256 times this, its height
  // 128 times), which shrinks with each stomp taken.
  float DarknessScale() const { return static_cast<float>(stompsLeft) + 0.5f; }

  int moveState = kStanding;
  int phase = 0;
  unsigned int counter = 0;
  float speedX = -1.0f / 16.0f;
  float speedY = 0.0f;
  int jumpKind = 0;
  int animCounter = 0;
  int walkCursor = 0;
  MersenneTwister noteColours{0};
  int stompsLeft = kStomps;
  int shotsLeft = kShots;

 private:
  void Fight();
  void Defeat();
  void Stand(unsigned int c);
  void KnockedDown(unsigned int c);
  // Down at 3/8 a frame until the floor stops her; with mapBottom a bottom
  // at 0 stops her too.
  void Sink(bool mapBottom);
  // Stops her fall and stands her on the tile row she reached.
  void Land();
  void TakeOff(float launchSpeed);
  void TurnTowardPlayer();
  void ThrowNote(const char* picture, int offset);
  void DrawDarkness();

  Drawable stand;
  FrameSet<3> walk;
  Drawable downPicture;
  Drawable shadow;
  Drawable black;  // no texture: the darkness's plain black quads
};
