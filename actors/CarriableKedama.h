#pragma once
// The kedamas the player can stun, carry and throw (the walking white one
// and the flying cyan one): a stomp or a broom swing stuns one; stunned or
// thrown it never hurts, and with the action button held the player picks it
// up; a stun wears off after 600 frames; thrown or carried it fells the first
// body it meets, and itself with it.
#include <string>

#include "actors/Carriable.h"
#include "actors/Kedama.h"

class CarriableKedama : public Kedama {
 public:
  static constexpr int kStunFrames = 600;

  void PickUp() override { CarriableThrowUp(mode, vy); }
  void FollowCarrier(float centreX, float carrierBottom, std::uint8_t facing) override {
    CarriableFollowCarrier(state, centreX, carrierBottom, facing, width, height, left, top, right, bottom, vx, vy);
  }
  bool Defeat(std::uint8_t facing) override { return CryAndFinish(facing, colour_); }

  int mode = kCarriableFree;
  float prevVx;
  int frameCounter = 0;
  int stunCounter = 0;
  std::uint8_t spawned;
  Drawable moving1;  // walking or flying
  Drawable moving2;
  Drawable stunnedPicture;  // stunned and thrown
  Drawable turnPicture;

 protected:
  // Pictures from "Img\Object\<folder>\": the two of the kind's own movement,
  // "kedamaB.png" stunned and "kedamaF.png" turning.
  CarriableKedama(float width, float height, int colour, const std::string& folder, const char* moving1Name,
                  const char* moving2Name, int spawned, int ceilingDefeatScore);
  // A carriable of pictures of its own, which it binds and draws itself.
  CarriableKedama(float width, float height, int colour, int spawned, int ceilingDefeatScore);

  // Hooks of the carriables built like the kedamas: the speed a stun wears
  // off with (toward the player unless replaced), what a pick-up and a
  // stomp's stun change besides.
  virtual float WakeSpeed() const;
  virtual void Lifted() {}
  virtual void StunnedByStomp() {}

  void Met(Player& player, int side) override;
  bool Swing(Player& player) override;
  void Shot(std::uint8_t facing, std::uint8_t lob) override { DefeatForShot(facing, lob); }

  // The reset after a miss: a spawned body is finished; a placed one waits
  // at home, free and facing the player, its counters back at 0. True when
  // it went home.
  bool SendHome();
  // The stun count and the recovery (the carrier's hands let go); false
  // while carried: the update ends there.
  bool CountStun();
  // Falling with the blocks met, as the stunned and thrown modes do (and
  // the white's walk, which turns at edges).
  void FallAndMeetBlocks(bool turnAtEdges);
  // The body: stunned (trembling in the stun's last 120 frames), turning
  // when showsTurn and vx changed sign, else the two pictures of its own
  // movement.
  void DrawCarriable(bool mirrored, bool showsTurn);

 private:
  void Lift(Player& player);
  void HitCeiling();

  int colour_;
  int ceilingDefeatScore_;
};
