#pragma once
// What the bots of the trick bosses (Varnel, Vulpa, Sabrel, Ghisa) share:
// Kelvra foreseen along a plan of buttons on flat ground, the harm that
// the foreseen bodies around her would do along it, and the carriable
// kedamas she stuns with a stomp, lifts and carries to a boss. Bodies are
// foreseen by copies played with their own code.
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
// Nowhere near anything: a body that cannot be met in that update.
constexpr Foreseen kNowhere = {-1000.0f, -999.0f, -999.0f, -1000.0f, 0.0f, 0.0f};

// The ground of an arena: a flat floor's top and the map's width; or, with
// blocks, the map's solid cells (floors, platforms and the ceilings a head
// bumps from below).
struct Ground {
  float floor;
  float width;
  const AreaMap* blocks = nullptr;
};

// Kelvra as the ground plays her: her box and speeds, and one update with
// the buttons held (the walk and coast, the jump and its rise while held,
// the air's steering and fall, the dive straight down once down is pressed
// in the air, the landing, a head that bumps a block).
struct Kelvra {
  static Kelvra Of(const Player& hero);
  void Update(PadFrame buttons, const Ground& ground);
  float Right() const { return left + kBodyWidth; }
  float Top() const { return bottom + kStandingHeight; }
  float CentreX() const { return left + kBodyWidth * 0.5f; }
  // Down (or up) by fall: a landing on the floor or a block, a head bump.
  void Fall(float fall, const Ground& ground);
  void Land(float top);

  float left, bottom, vx, vy;
  float dx, dy;  // the motion of the update that left her here
  int jumpHold;
  bool airborne;
  bool diving;
  bool facingRight;
  PadFrame held;     // in that update
  int bumpedColumn;  // the block her head bumped in that update, or -1
};

// The buttons held in update u of a plan (u = 1 for the next update), as
// Kelvra stands before it.
using Plan = std::function<PadFrame(int u, const Kelvra& now)>;
// What a plan holds once its own moves are done (a turn to watch a boss,
// or nothing).
using Rest = std::function<PadFrame(const Kelvra& now)>;
PadFrame Still(const Kelvra& now);

// Plans: resting; a direction held for so many updates, then resting; the
// jump held from the next update on (a direction held with it, or none).
Plan Idle(const Rest& rest = Still);
Plan Walk(bool right, int updates, const Rest& rest = Still);
Plan JumpNow(PadFrame steer = 0);

// Kelvra's states along the plan: path[0] now, path[u] after update u.
std::vector<Kelvra> Predict(const Player& hero, const Plan& plan, int updates, const Ground& ground);

// A foreseen body: its boxes (future[u - 1] after update u, foreseen with
// the view where it is; kNowhere where it harms nobody), whether a stomp on
// its top is harmless, and whether it moves with the view (which follows
// Kelvra across the map).
struct Hazard {
  std::vector<Foreseen> future;
  bool stompable = true;
  bool followsView = false;
  // Bullets meet her after her update of the same frame, actors before it.
  bool afterHer = false;
  // A body whose moves answer Kelvra's: in place of the future, the first
  // update of harm along her path (0 for none).
  std::function<int(const std::vector<Kelvra>& path)> harm = nullptr;
};

// The update and side of the first contact of the path with the future
// (the contact of update u meets her as update u - 1 left her); frame 0
// for none.
struct Meeting {
  int frame = 0;
  int side = 0;
};
Meeting FirstContact(const std::vector<Kelvra>& path, const std::vector<Foreseen>& future, bool followsView = false,
                     bool afterHer = false);
// The first update in which the path meets a hazard on a harmful side, 0
// for none.
int FirstHarm(const std::vector<Kelvra>& path, const std::vector<Hazard>& hazards);

// Right or left toward the target for Kelvra's left edge, nothing once she
// is near it or coasting there.
PadFrame WalkTo(const Player& hero, float target);
// The direction button for one update when she does not face that way.
PadFrame Face(const Player& hero, bool right);

// The kedama's boxes over the next frames, played by a copy of it; and
// the same once it is thrown up now (let go with up held).
std::vector<Foreseen> ForeseeKedama(const CarriableKedama& kedama, int frames);
std::vector<Foreseen> ForeseeThrow(const CarriableKedama& kedama, int frames);
// A white kedama released at a cell as a boss releases one (spawned,
// popping up): its boxes from update `from` on (kNowhere before), played by
// a fresh one on the map.
Hazard ReleasedWhiteKedama(AreaMap& map, Player& player, int column, int row, int from, int frames);
// A bullet's boxes (size x size tiles from its left and bottom now),
// moving by its speeds, the vertical one growing by gravity each update,
// from update `from` on (kNowhere before); bullets meet her after her
// update, as afterHer says.
Hazard BulletHazard(float left, float bottom, float size, float vx, float vy, float gravity, int from, int frames);

// Whether the kedama Kelvra carries strikes a body before the update
// `before` (0: ever): held on that side while she stands, or thrown up now.
bool HeldKedamaStrikes(const std::vector<Foreseen>& body, const Player& hero, const CarriableKedama& kedama, bool right,
                       int before);
bool ThrownKedamaStrikes(const std::vector<Foreseen>& body, const CarriableKedama& kedama, int before);

// Every active kedama of the map that nobody carries but one, as hazards
// (harmless while stunned).
std::vector<Hazard> KedamaHazards(AreaMap& map, const Actor* except, int frames);

// The move that serves a goal best without harm: every update the plans
// that suit Kelvra's state now (on the ground: standing, a walk either way,
// a jump or a hop straight or either way; in the air: the jump held or let
// go, steered either way or not) are foreseen over the horizon; of those
// without harm (or whose goal comes before it) the one the goal values
// most, else the one whose harm comes latest. Returns the buttons of the
// next update.
struct Aim {
  float value = 0.0f;
  int reached = 0;  // the update in which the goal is met, 0 for none
};
using Goal = std::function<Aim(const std::vector<Kelvra>& path)>;
// What a bot asks of every plan: what it holds once its own moves are done,
// and what a path costs beside its goal (places to keep out of).
struct Manner {
  Rest rest = Still;
  std::function<float(const std::vector<Kelvra>& path)> cost;
};
PadFrame BestMove(const Player& hero, const std::vector<Hazard>& hazards, const Ground& ground, const Goal& goal,
                  const Manner& manner = {}, int horizon = 60);

// Goals: her left edge near x at the end; a stomp on the body's future
// (the sooner the better), else near it.
Goal Reach(float x);
Goal Stomp(const std::vector<Foreseen>& future);

// Brings Kelvra to carry a kedama: a stomp on a free one (it stuns it),
// then with X held a walk or fall onto the stunned one, which lifts it.
// Once she carries it, X stays held.
PadFrame Catch(const Player& hero, const CarriableKedama& kedama, const std::vector<Hazard>& hazards,
               const Ground& ground, const Manner& manner = {});

// The active kedama nearest Kelvra that nobody carries and that wanted
// accepts, or null.
const CarriableKedama* NearestKedama(const Player& hero, AreaMap& map,
                                     const std::function<bool(const CarriableKedama&)>& wanted);
