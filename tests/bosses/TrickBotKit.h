#pragma once
// What the bots of the trick bosses (Varnel, Vulpa, Sabrel, Ghisa) share:
// Kelvra's moves as a careful person makes them (a walk to a place, a turn
// to a side, a jump foreseen to land on a moving body or to clear it), and
// the carriable kedamas she stuns with a stomp, lifts and carries to a
// boss. Bodies are foreseen by copies played with their own code.
#include <functional>
#include <vector>

#include "actors/CarriableKedama.h"
#include "engine/PadFrame.h"
#include "stage/AreaMap.h"
#include "stage/Player.h"

// A body's box after an update, and its speeds in that update.
struct Foreseen {
  float left, top, right, bottom, vx, vy;
};

// Kelvra's first contact with a foreseen body: the update (1 for the next
// one) and the side of the body she meets; frame 0 for none.
struct Meeting {
  int frame = 0;
  int side = 0;
};

class KelvraMoves {
 public:
  static constexpr int kNever = 1 << 20;  // a jump start that never comes

  // jump: StandingJump (FightBot.h).
  explicit KelvraMoves(const std::vector<float>& jump) : jump_(jump) {}

  // Kelvra standing at x on floor, jumping in update start + 1 and
  // drifting drift a frame in the air, against the body's future
  // (future[u - 1] after update u), from update from on.
  Meeting Meet(const std::vector<Foreseen>& future, float x, float floor, int start, float drift, int from = 1) const;
  int JumpFrames() const { return static_cast<int>(jump_.size()); }

  // Right or left toward the target for Kelvra's left edge, nothing once
  // she is near it or coasting there.
  static PadFrame WalkTo(const Player& hero, float target);
  // The direction button for one update when she does not face that way.
  static PadFrame Face(const Player& hero, bool right);

 private:
  float BottomAt(float floor, int u, int start) const;

  const std::vector<float>& jump_;
};

// The kedama's boxes over the next frames, played by a copy of it; and
// the same once it is thrown up now (let go with up held).
std::vector<Foreseen> ForeseeKedama(const CarriableKedama& kedama, int frames);
std::vector<Foreseen> ForeseeThrow(const CarriableKedama& kedama, int frames);

// Brings Kelvra to carry a kedama: walks toward a free one, waits, jumps
// when the jump lands on it (the stomp stuns it), and with X held walks or
// falls onto the stunned one, which lifts it. Once she carries it X stays
// held.
class KedamaCatcher {
 public:
  explicit KedamaCatcher(const KelvraMoves& moves) : moves_(moves) {}

  PadFrame Step(const Player& hero, const CarriableKedama& kedama);

 private:
  const KelvraMoves& moves_;
  bool jumping_ = false;
};

// The active kedama nearest Kelvra that nobody carries and that wanted
// accepts, or null.
const CarriableKedama* NearestKedama(const Player& hero, AreaMap& map,
                                     const std::function<bool(const CarriableKedama&)>& wanted);
