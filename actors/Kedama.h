#pragma once
// What the kedama kinds share: the body box and its speed, the outer states
// (waiting, active, parked, finished) through the view and map tests, the
// order in which a touching player is judged (guard, broom swing, side, dark
// form, stomp, hurt) with its scores and bounce, the player's shots, the
// defeat picture, the landing rules (knocked out by a bumped block, turning
// at edges), bouncing off other bodies, the body report and the drawing of
// the body's picture. Each kind fills in its own movement and the hooks.
// Units: tiles, tiles a frame, frames; pictures in view pixels.
#include <cstdint>

#include "engine/Drawable.h"
#include "engine/Sprite.h"
#include "stage/Actor.h"

class Player;

// The defeat colours: which folder of "Img\Object" shows a kind's body.
enum KedamaColour : int {
  kKedamaWhite = 0,
  kKedamaBlack = 1,
  kKedamaBlue = 2,
  kKedamaCyan = 3,
  kKedamaGreen = 4,
  kKedamaMagenta = 5,
  kKedamaOrange = 6,
  kKedamaRed = 7,
  kKedamaYellow = 8,
};

// The body report of the kedamas and of the actors built like them: while
// the actor is active, its box and the box's centre, answering true;
// otherwise false, writing nothing.
bool KedamaGetBody(int state, float left, float top, float right, float bottom, float& centreX, float& outLeft,
                   float& outRight, float& outTop, float& outBottom);

// Two bodies overlap (all four comparisons strict).
bool BodiesOverlap(float left, float top, float right, float bottom, float otherLeft, float otherTop, float otherRight,
                   float otherBottom);
// The bounce off a body: vx reverses when it carries the body at centre
// toward the other's centre.
void TurnFromBody(float centre, float otherCentre, float& vx);

// The shared sounds.
extern const char* const kKedamaOuchSound;
extern const char* const kStompSound;

class Kedama : public AreaActor {
 public:
  bool GetBody(float& centreX, float& outLeft, float& outRight, float& outTop, float& outBottom) override;
  // The contact order; always false.
  bool TouchPlayer(Player& player) override;
  // True when the shot's box met the body while the kind can be struck.
  bool StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t facing,
                   std::uint8_t lob) override;

  float CentreX() const { return (left + right) * 0.5f; }
  // The box at (newLeft, newBottom), right and top following.
  void PlaceAt(float newLeft, float newBottom);

  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float width;
  float height;
  float vx = 0.0f;
  float vy = 0.0f;

 protected:
  Kedama(float width, float height) : width(width), height(height) {}

  // The home position, where waiting and parked bodies stay.
  virtual void PlaceHome() { PlaceAt(static_cast<float>(x), static_cast<float>(y)); }
  void Move() { PlaceAt(left + vx, bottom + vy); }
  void SetSize(float newWidth, float newHeight);
  bool NearView(float factor) const { return IsNearView(left, top, right, bottom, factor); }
  // Outside the map, its top edge counted.
  bool OutsideMap() const { return !IsInsideArea(left, top, right, bottom, false); }
  // The block side bits met by the body moving by its speed.
  std::uint32_t Sweep() const;
  // A walker's step: falls by 1/128, moves, reverses at walls, lands (then
  // the knock-out by a bumped block and the edge turning) and bounces off
  // ceilings.
  void WalkStep();

  // The outer states: waiting becomes active near the view at wakeFactor
  // (Start runs then); parked becomes waiting once away from the view at
  // 1.2; an active body outside the map, or with leaveFactor not near the
  // view at that factor, parks at home (Park runs first). True while the
  // body is active and plays on in this frame.
  bool PlaysOn(float wakeFactor, float leaveFactor = 0.0f);
  // Only the first two: true while the body is active.
  bool Awake(float wakeFactor);
  virtual void Start() {}
  virtual void Park() {}

  // Contact hooks. Touchable: the guard. ContactVx/Vy: the speed the side
  // is judged with. Swing: the broom swing's result, true when it acted.
  // Stomp: a landing on the top, true when the player is hurt instead (as
  // by default).
  virtual bool Touchable() const { return state == kActorActive; }
  virtual float ContactVx() const { return vx; }
  virtual float ContactVy() const { return vy; }
  virtual bool Swing(Player& /*player*/) { return false; }
  virtual bool Stomp(Player& /*player*/) { return true; }
  // The player met the body on side (not none): the dark form's defeat, the
  // stomp on the top, else the hurt. Kinds with other rules replace it.
  virtual void Met(Player& player, int side);
  // A defeat by a hit (dark form, shot, bumped block); kinds that cry out
  // themselves do it here.
  virtual bool Knock(std::uint8_t facing) { return Defeat(facing); }
  // Shot hooks: whether a shot can strike, and what a hit does.
  virtual bool Shootable() const { return state == kActorActive; }
  virtual void Shot(std::uint8_t facing, std::uint8_t lob) = 0;

  // The player's stomp and contact chains into the score.
  void StompScore(Player& player) const;
  void ContactScore(Player& player) const;
  // The player springs off the body's top.
  void StompBounce(Player& player) const;
  // The player is hit unless invincible.
  static void Hurt(const Player& player);
  // The facing that flings the body away from the player.
  std::uint8_t Toward(const Player& player) const;
  bool PlayerOverlaps(const Player& player) const;
  // A lobbed shot defeats for 500; a straight one is absorbed.
  void LobOnly(std::uint8_t facing, std::uint8_t lob);
  // Any shot defeats: 500 for a lobbed one, 100 for a straight one.
  void DefeatForShot(std::uint8_t facing, std::uint8_t lob);

  // The defeat picture into the effects of the map; answers true.
  bool ShowDefeat(std::uint8_t facing, int colour, std::uint8_t big, int mode) const;
  // The plain defeat: the cry, the flung small body, finished; true.
  bool CryAndFinish(std::uint8_t facing, int colour);

  // Landing rules on the cells of row under the box's two edges: knocked
  // out (+100) when either holds a bumped block; edge turning.
  void KnockOutIfBumped(int row);
  void TurnAtEdges(int row);
  // A block of some solidity in the cell of row under x; a column outside
  // the map holds none.
  bool GroundAt(float edgeX, int row) const;
  // Reverses once for each overlapping body it moves toward.
  void BounceOffActors();

  // The w x h pixel quad standing on the body, centred on it; false when
  // cull is set and the quad lies outside the view.
  bool BodyQuad(Sprite& sprite, float w, float h, bool mirrored, bool cull) const {
    return BodyQuadAt(sprite, CentreX(), bottom, w, h, mirrored, cull);
  }
  // The same quad standing on another body (a train's follower).
  bool BodyQuadAt(Sprite& sprite, float centreX, float base, float w, float h, bool mirrored, bool cull) const;
  void DrawBody(Drawable& picture, float w, float h, bool mirrored, bool cull) const;
  static void Bind(Drawable& picture, const char* path);
};
