/*
 * Plays Kelvra forward in a simple model of her movement and foresees the bodies around her, so a
 * bot can choose its buttons one update at a time. Kelvra::Of takes her state from the Player, and
 * Predict steps that state through Kelvra::Update with a Plan's buttons. FirstContact and
 * FirstHarm compare the resulting path with Foreseen boxes, which come from copies of kedamas
 * stepped with their own Update or from bullets stepped by their speeds. BestMove tries a fixed
 * set of plans, scores each path with a Goal less a Manner's cost, and returns only the first
 * update's buttons, so it is asked again every frame. Catch and NearestKedama use it to stomp,
 * lift and carry kedamas.
 */
#include "tests/bosses/TrickBotKit.h"

#include <algorithm>
#include <cmath>

#include "actors/CyanKedama.h"
#include "actors/Kedama.h"
#include "actors/WhiteKedama.h"
#include "stage/Actor.h"
#include "stage/Block.h"
#include "tests/bosses/KelvraCourse.h"
#include "tests/stage/ScriptedPad.h"

namespace {

constexpr float kJumpSpeed = 0.28125f;  // Kelvra's rise a frame as her jump leaves the ground
constexpr int kGoalMargin = 20;         // updates between a goal met and harm

// Bit `button` of the frame, the same bit Buttons and Kelvra::Of set for that button.
bool Has(PadFrame buttons, int button) { return (buttons >> button & 1u) != 0; }

// The speed steered by right or left (facing turns with it).
float Steered(float v, bool right, bool left, float acceleration, float turning, bool& facingRight) {
  // Pressing the way she already moves adds the acceleration up to kRunSpeed. Pressing against her
  // motion, or from rest, adds the turning step with no cap, so a start from standstill uses the
  // turning step. Right wins when both are held.
  if (right) {
    facingRight = true;
    return v > 0.0f ? std::min(v + acceleration, kRunSpeed) : v + turning;
  }
  if (left) {
    facingRight = false;
    return v < 0.0f ? std::max(v - acceleration, -kRunSpeed) : v - turning;
  }
  // With neither held the speed stays as it was; on the ground the caller applies friction
  // afterwards.
  return v;
}

// Copies the fields a kedama's Update works with into a separate instance, so stepping the copy
// leaves the original's own fields as they were; the copy points at the same areaMap and player.
template <class Kind> void CopyCarriable(Kind& copy, const Kind& kedama) {
  copy.x = kedama.x;
  copy.y = kedama.y;
  copy.state = kedama.state;
  copy.areaMap = kedama.areaMap;
  copy.player = kedama.player;
  copy.left = kedama.left;
  copy.top = kedama.top;
  copy.right = kedama.right;
  copy.bottom = kedama.bottom;
  copy.width = kedama.width;
  copy.height = kedama.height;
  copy.vx = kedama.vx;
  copy.vy = kedama.vy;
  copy.mode = kedama.mode;
  copy.prevVx = kedama.prevVx;
  copy.frameCounter = kedama.frameCounter;
  copy.stunCounter = kedama.stunCounter;
}

// harmfulOnly: kNowhere while it is stunned (harmless).
template <class Kind> std::vector<Foreseen> Play(Kind& copy, int frames, bool harmfulOnly) {
  std::vector<Foreseen> future;
  // Stops early once the copy is no longer active, so the result can be shorter than frames;
  // FirstContact and FirstOverlap treat updates past its end as no contact.
  for (int i = 0; i < frames && copy.state == kActorActive; ++i) {
    copy.Update();
    // Any mode other than free counts as harmless here.
    const bool harmless = harmfulOnly && copy.mode != kCarriableFree;
    future.push_back(harmless ? kNowhere : Foreseen{copy.left, copy.top, copy.right, copy.bottom, copy.vx, copy.vy});
  }
  return future;
}

// With thrown set, the copy's vx is zeroed and PickUp is called on it before it is played;
// ForeseeThrow relies on this to foresee a throw straight up.
std::vector<Foreseen> Foresee(const CarriableKedama& kedama, int frames, bool thrown, bool harmfulOnly = false) {
  const auto play = [&](auto& copy) {
    if (thrown) {
      copy.vx = 0.0f;
      copy.PickUp();
    }
    return Play(copy, frames, harmfulOnly);
  };
  // A white kedama is copied by the shared fields alone. Any other kedama must be a CyanKedama, or
  // the reference cast throws std::bad_cast.
  if (const auto* white = dynamic_cast<const WhiteKedama*>(&kedama)) {
    WhiteKedama copy;
    CopyCarriable(copy, *white);
    return play(copy);
  }
  const auto& cyan = dynamic_cast<const CyanKedama&>(kedama);
  // A cyan copy is built from the original's variant, start angle and spawned value, then also
  // takes its current angle, which CopyCarriable leaves out.
  CyanKedama copy(cyan.variant, cyan.startAngle, cyan.spawned);
  CopyCarriable(copy, cyan);
  copy.angle = cyan.angle;
  return play(copy);
}

}  // namespace

// Only the fields the model reads are taken. dx and dy are the motion of her last update, which
// FirstContact's swept test needs for path[0].
Kelvra Kelvra::Of(const Player& hero) {
  Kelvra k{};
  k.left = hero.left;
  k.bottom = hero.bottom;
  k.vx = hero.vx;
  k.vy = hero.vy;
  k.dx = hero.left - hero.prevLeft;
  k.dy = hero.bottom - hero.prevBottom;
  k.jumpHold = hero.jumpHold;
  k.airborne = hero.mode != kModeOnGround;
  k.diving = hero.mode == kModeHipDrop;
  k.bumpedColumn = -1;
  k.facingRight = hero.facing != 0;
  const Controller& input = *hero.input;
  // held records only the four buttons the model reads, so the first predicted update treats a
  // jump or down as a new press only when the pad does not hold it now.
  for (int button : {kButtonLeft, kButtonRight, kButtonJump, kButtonDown})
    if (input.IsDown(button)) k.held = static_cast<PadFrame>(k.held | 1u << button);
  return k;
}

namespace {

// Only solidity 1 blocks her; empty cells and other solidities let her through. ground.blocks must
// not be null.
bool Solid(const Ground& ground, int column, int row) {
  const Block* block = ground.blocks->BlockAt(column, row);
  return block != nullptr && block->solidity == 1;
}

// A solid cell in the row across the columns from left to right.
bool SolidAcross(const Ground& ground, float left, float right, int row) {
  // Columns run from floor(left) to floor(right - 1e-4). The small offset keeps a box that ends
  // exactly on a cell's edge out of that cell: left 2.0 and right 3.0 check column 2 only.
  for (int column = static_cast<int>(std::floor(left)); column <= static_cast<int>(std::floor(right - 1e-4f)); ++column)
    if (Solid(ground, column, row)) return true;
  return false;
}

// Her box moved sideways by dx, stopped at a solid cell in its rows.
float SlideSideways(const Ground& ground, float left, float bottom, float dx, float& vx) {
  const float moved = left + dx;
  // With no blocks, or no motion, the move goes through unchanged; the clamp in Update still keeps
  // her inside the map's width.
  if (ground.blocks == nullptr || dx == 0.0f) return moved;
  const int firstRow = static_cast<int>(std::floor(bottom));
  const int lastRow = static_cast<int>(std::floor(bottom + kStandingHeight - 1e-4f));
  // The rows her box spans, and the single column her leading edge enters after the move: the
  // right edge when dx > 0, the left edge otherwise.
  const int column = static_cast<int>(std::floor(dx > 0.0f ? moved + kBodyWidth - 1e-4f : moved));
  for (int row = firstRow; row <= lastRow; ++row) {
    if (!Solid(ground, column, row)) continue;
    vx = 0.0f;
    // She stops flush with the cell: when moving right her right edge meets the column's left
    // side, and when moving left her left edge meets its right side.
    return dx > 0.0f ? static_cast<float>(column) - kBodyWidth : static_cast<float>(column + 1);
  }
  return moved;
}

}  // namespace

// Steps run in a fixed order: on the ground come steering, friction, then a jump or a walk with
// its edge check. Then come the air's steering, rise and fall, then a dive, then the map's side
// edges. New presses are found by comparing buttons with the last update's held.
void Kelvra::Update(PadFrame buttons, const Ground& ground) {
  const float wasLeft = left;
  const float wasBottom = bottom;
  const bool right = Has(buttons, kButtonRight);
  const bool leftward = Has(buttons, kButtonLeft);
  const bool jump = Has(buttons, kButtonJump);
  // A jump or a dive starts only on a press, never while the button stays held from the update
  // before.
  const bool pressed = jump && !Has(held, kButtonJump);
  const bool dive = Has(buttons, kButtonDown) && !Has(held, kButtonDown);
  held = buttons;
  bumpedColumn = -1;
  if (!airborne) {
    float v = Steered(vx, right, leftward, kKelvraWalking, kKelvraTurning, facingRight);
    // With no direction held, friction pulls the speed toward 0 but never past it.
    if (!right && !leftward) v = v > 0.0f ? std::max(v - kKelvraFriction, 0.0f) : std::min(v + kKelvraFriction, 0.0f);
    // airborne is set here, so the air step below runs in this same update and gives her first
    // rise. The hold grows with the ground speed: at v = 0 it comes to 10 updates.
    if (pressed) {
      // The jump's speed sets its rise; vx keeps the last update's.
      jumpHold = static_cast<int>(std::fabs(static_cast<double>(v * 5.3333335f)) * 4.5 + 10.666666666666666);
      vy = kJumpSpeed;
      airborne = true;
    } else {
      vx = v;
      left = SlideSideways(ground, left, bottom, v, vx);
      // Walked off a platform's edge.
      if (ground.blocks != nullptr && !SolidAcross(ground, left, left + kBodyWidth, static_cast<int>(bottom) - 1)) {
        airborne = true;
        vy = 0.0f;
        jumpHold = 0;
      }
    }
  }
  // Taken before the dive step, so a dive already under way keeps falling, and one pressed now
  // starts only after this update's air step.
  const bool wasDiving = diving;
  // While she dives the air step is skipped: no steering and no gravity, only the dive's own fall
  // below.
  if (airborne && !diving) {
    vx = Steered(vx, right, leftward, kKelvraDrifting, kKelvraAirBrake, facingRight);
    // While the hold lasts, vy keeps her jump's speed and each held update uses up one. Letting go
    // ends the hold at once, and gravity then lowers vy down to kKelvraFallLimit.
    if (jumpHold > 0)
      jumpHold = jump ? jumpHold - 1 : 0;
    else
      vy = std::max(vy - kKelvraGravity, kKelvraFallLimit);
    left = SlideSideways(ground, left, bottom, vx, vx);
    Fall(vy, ground);
  }
  // A dive starts after the air's step of its update, straight down.
  if (airborne && (wasDiving || (dive && !wasDiving))) {
    diving = true;
    vx = 0.0f;
    Fall(kKelvraDive, ground);
  }
  // The map's sides bound her on any ground, and meeting one stops her sideways speed.
  if (left < 0.0f || left + kBodyWidth > ground.width) {
    left = std::clamp(left, 0.0f, ground.width - kBodyWidth);
    vx = 0.0f;
  }
  // dx and dy are the whole update's motion, which FirstContact sweeps against a body's box.
  dx = left - wasLeft;
  dy = bottom - wasBottom;
}

// On flat ground she lands whenever her bottom is at or under the floor, rising or not. With
// blocks, a fall lands only when it crosses into a lower row that is solid under her, and a rise
// stops only when her head crosses into a higher solid row.
void Kelvra::Fall(float fall, const Ground& ground) {
  const float moved = bottom + fall;
  if (ground.blocks == nullptr) {
    bottom = moved;
    if (bottom <= ground.floor) Land(ground.floor);
    return;
  }
  // For example, bottom 5.0 falling by 0.25 gives moved 4.75, so row 4 is checked; if that row is
  // solid she lands at 5.0, resting on its top.
  if (fall < 0.0f && std::floor(moved) < std::floor(bottom) &&
      SolidAcross(ground, left, left + kBodyWidth, static_cast<int>(std::floor(moved)))) {
    Land(std::floor(moved) + 1.0f);
    return;
  }
  // The head meets a block's bottom: it bounces back down, and the block
  // over her centre is bumped.
  const int row = static_cast<int>(std::floor(moved + kStandingHeight));
  if (fall > 0.0f && std::floor(moved + kStandingHeight) > std::floor(bottom + kStandingHeight) &&
      SolidAcross(ground, left, left + kBodyWidth, row)) {
    // Her head is put against the block's underside, and vy becomes half its size, pointing down.
    bottom = static_cast<float>(row) - kStandingHeight;
    vy = -vy * 0.5f;
    const int centre = static_cast<int>(std::floor(CentreX()));
    // Only a solid cell right over her centre counts as bumped; a head that meets a block at its
    // edge bounces, but bumpedColumn stays -1.
    if (Solid(ground, centre, row)) bumpedColumn = centre;
    return;
  }
  bottom = moved;
}

// Any landing also ends a dive. jumpHold is left as it is, since only a jump or walking off an
// edge sets it.
void Kelvra::Land(float top) {
  bottom = top;
  vy = 0.0f;
  airborne = false;
  diving = false;
}

PadFrame Still(const Kelvra&) { return 0; }

// Holds whatever rest gives, in every update.
Plan Idle(const Rest& rest) {
  return [rest](int, const Kelvra& now) { return rest(now); };
}

// Walk(true, 6) holds right in updates 1 through 6, then rest from update 7 on.
Plan Walk(bool right, int updates, const Rest& rest) {
  const PadFrame direction = Buttons({right ? kButtonRight : kButtonLeft});
  return [direction, updates, rest](int u, const Kelvra& now) { return u <= updates ? direction : rest(now); };
}

// The jump and the steer are held in every update, so the rise lasts as long as the hold allows.
Plan JumpNow(PadFrame steer) {
  const PadFrame jump = static_cast<PadFrame>(Buttons({kButtonJump}) | steer);
  return [jump](int, const Kelvra&) { return jump; };
}

// path[0] is her state now, and each later entry is the one before it stepped with the plan's
// buttons, so the path has updates + 1 entries.
std::vector<Kelvra> Predict(const Player& hero, const Plan& plan, int updates, const Ground& ground) {
  std::vector<Kelvra> path{Kelvra::Of(hero)};
  for (int u = 1; u <= updates; ++u) {
    Kelvra next = path.back();
    next.Update(plan(u, next), ground);
    path.push_back(next);
  }
  return path;
}

Meeting FirstContact(const std::vector<Kelvra>& path, const std::vector<Foreseen>& future, bool followsView,
                     bool afterHer) {
  // afterHer bodies meet her state after update u, and other bodies meet the state before it.
  // Taking one fewer for afterHer keeps path[u] inside the path, so either way the index stays in
  // range.
  const std::size_t last = std::min(future.size(), path.size() - (afterHer ? 1 : 0));
  for (std::size_t u = 1; u <= last; ++u) {
    const Kelvra& k = path[afterHer ? u : u - 1];
    const Foreseen& t = future[u - 1];
    // The view keeps her where she is in it: such a body moves as she does.
    const float shift = followsView ? k.left - path[0].left : 0.0f;
    const float left = t.left + shift;
    const float right = t.right + shift;
    // Only boxes that overlap sideways go on to SweptBoxSide, which uses both motions to name the
    // side of the contact.
    if (k.Right() <= left || k.left >= right) continue;
    const int side =
        SweptBoxSide(k.left, k.Top(), k.Right(), k.bottom, k.dx, k.dy, left, t.top, right, t.bottom, t.vx, t.vy);
    if (side != kSideNone) return {static_cast<int>(u), side};
  }
  return {};
}

// A hazard with a harm function answers for itself. For the rest, any contact counts except one on
// the top of a stompable body. The earliest update over all hazards is kept, or 0 if none.
int FirstHarm(const std::vector<Kelvra>& path, const std::vector<Hazard>& hazards) {
  int first = 0;
  for (const Hazard& hazard : hazards) {
    if (hazard.harm) {
      const int frame = hazard.harm(path);
      if (frame != 0 && (first == 0 || frame < first)) first = frame;
      continue;
    }
    const Meeting meeting = FirstContact(path, hazard.future, hazard.followsView, hazard.afterHer);
    if (meeting.frame == 0 || (meeting.side == kSideTop && hazard.stompable)) continue;
    if (first == 0 || meeting.frame < first) first = meeting.frame;
  }
  return first;
}

// A target within 0.25 needs nothing. When she already moves toward it and her stopping distance
// vx²/(2·kKelvraFriction) reaches it, she lets friction carry her there.
PadFrame WalkTo(const Player& hero, float target) {
  const float ahead = target - hero.left;
  if (std::fabs(ahead) < 0.25f) return 0;
  const float stopping = hero.vx * hero.vx / (2.0f * kKelvraFriction);
  if ((ahead > 0.0f) == (hero.vx > 0.0f) && stopping >= std::fabs(ahead)) return 0;
  return Buttons({ahead > 0.0f ? kButtonRight : kButtonLeft});
}

// Nothing is pressed when she already faces that way.
PadFrame Face(const Player& hero, bool right) {
  if ((hero.facing != 0) == right) return 0;
  return Buttons({right ? kButtonRight : kButtonLeft});
}

std::vector<Foreseen> ForeseeKedama(const CarriableKedama& kedama, int frames) {
  return Foresee(kedama, frames, false);
}

std::vector<Foreseen> ForeseeThrow(const CarriableKedama& kedama, int frames) { return Foresee(kedama, frames, true); }

// The kedama is set up as a boss releases one, spawned with a rise of 0.25, and it is played on
// the map and player it is given.
Hazard ReleasedWhiteKedama(AreaMap& map, Player& player, int column, int row, int from, int frames) {
  WhiteKedama kedama;
  kedama.areaMap = &map;
  kedama.player = &player;
  kedama.SetPosition(column, row);
  kedama.spawned = 1;
  kedama.vy = 0.25f;
  Hazard released;
  released.stompable = false;  // it pops up into whoever stands over the hole
  // Its box where it is placed stands for the update it appears in, which
  // may come before its first move; the first move wakes it.
  released.future.assign(static_cast<std::size_t>(std::max(from - 2, 0)), kNowhere);
  // With from - 2 empty updates, the placed box comes at update from - 1 and the first move at
  // update from. For from = 5: kNowhere in updates 1 to 3, the placed box in 4, the first move in
  // 5.
  released.future.push_back({kedama.left, kedama.top, kedama.right, kedama.bottom, kedama.vx, kedama.vy});
  kedama.Update();
  released.future.push_back({kedama.left, kedama.top, kedama.right, kedama.bottom, kedama.vx, kedama.vy});
  // Play continues until the future holds frames boxes or the kedama stops being active; when the
  // future already holds frames or more, nothing more is played.
  for (const Foreseen& box : Play(kedama, frames - static_cast<int>(released.future.size()), false))
    released.future.push_back(box);
  return released;
}

// Each update adds gravity to vy first, then moves. The bullet's first step comes in update from,
// however late that is: from = 3 gives kNowhere in updates 1 and 2 and the first moved box in
// update 3.
Hazard BulletHazard(float left, float bottom, float size, float vx, float vy, float gravity, int from, int frames) {
  Hazard bullet;
  bullet.stompable = false;
  bullet.afterHer = true;
  bullet.future.assign(static_cast<std::size_t>(std::max(from - 1, 0)), kNowhere);
  for (int u = std::max(from, 1); u <= frames; ++u) {
    vy += gravity;
    left += vx;
    bottom += vy;
    bullet.future.push_back({left, bottom + size, left + size, bottom, vx, vy});
  }
  return bullet;
}

namespace {

// The first update whose foreseen box overlaps the given one, 0 for none.
int FirstOverlap(const std::vector<Foreseen>& future, float left, float top, float right, float bottom) {
  // Returns the index + 1, the update number the future uses.
  for (std::size_t u = 0; u < future.size(); ++u) {
    const Foreseen& t = future[u];
    if (BodiesOverlap(left, top, right, bottom, t.left, t.top, t.right, t.bottom)) return static_cast<int>(u) + 1;
  }
  return 0;
}

}  // namespace

// The kedama is placed beside her centre on the chosen side, at its own current height, and held
// there in every update, so this foresees her standing still.
bool HeldKedamaStrikes(const std::vector<Foreseen>& body, const Player& hero, const CarriableKedama& kedama, bool right,
                       int before) {
  const float sideLeft = right ? hero.CentreX() : hero.CentreX() - kedama.width;
  const int meets = FirstOverlap(body, sideLeft, kedama.top, sideLeft + kedama.width, kedama.bottom);
  // before = 0 accepts any update; otherwise only updates earlier than before count.
  return meets != 0 && (before == 0 || meets < before);
}

bool ThrownKedamaStrikes(const std::vector<Foreseen>& body, const CarriableKedama& kedama, int before) {
  // The throw is played for as many updates as the body has boxes, and the two are compared update
  // by update.
  const std::vector<Foreseen> flight = ForeseeThrow(kedama, static_cast<int>(body.size()));
  for (std::size_t u = 0; u < flight.size() && u < body.size(); ++u) {
    // Gives up once update u + 1 reaches before.
    if (before != 0 && static_cast<int>(u) + 1 >= before) return false;
    const Foreseen& k = flight[u];
    const Foreseen& t = body[u];
    if (BodiesOverlap(k.left, k.top, k.right, k.bottom, t.left, t.top, t.right, t.bottom)) return true;
  }
  return false;
}

std::vector<Hazard> KedamaHazards(AreaMap& map, const Actor* except, int frames) {
  std::vector<Hazard> hazards;
  map.actors.ForEach([&](Actor& actor) {
    const auto* kedama = dynamic_cast<const CarriableKedama*>(&actor);
    // Leaves out the excepted actor, inactive actors and any carried kedama. Each one kept is
    // stompable and played with harmfulOnly, so its updates while not free are kNowhere.
    if (kedama == nullptr || &actor == except || kedama->state != kActorActive || kedama->carried != 0) return;
    // A stunned one harms again once it wakes.
    hazards.push_back({Foresee(*kedama, frames, false, true), true});
  });
  return hazards;
}

PadFrame BestMove(const Player& hero, const std::vector<Hazard>& hazards, const Ground& ground, const Goal& goal,
                  const Manner& manner, int horizon) {
  const Rest& rest = manner.rest;
  const PadFrame left = Buttons({kButtonLeft});
  const PadFrame right = Buttons({kButtonRight});
  const PadFrame jump = Buttons({kButtonJump});
  std::vector<Plan> plans;
  if (hero.mode == kModeOnGround) {
    // On the ground there are 11 plans: standing, a short and a long walk each way, and, with no
    // steer, left and right, a held jump and a hop.
    plans = {Idle(rest), Walk(false, 6, rest), Walk(true, 6, rest), Walk(false, 40, rest), Walk(true, 40, rest)};
    for (const PadFrame steer : {PadFrame{0}, left, right}) {
      plans.push_back(JumpNow(steer));
      // A hop: the jump let go at once.
      plans.push_back([steer, jump](int u, const Kelvra&) -> PadFrame {
        return static_cast<PadFrame>(steer | (u == 1 ? jump : 0));
      });
    }
  } else {
    // In the air there are 6 plans: the jump held or not, with no steer, left or right.
    for (const PadFrame held : {PadFrame{0}, jump})
      for (const PadFrame steer : {PadFrame{0}, left, right}) {
        const PadFrame buttons = static_cast<PadFrame>(held | steer);
        // Steered through the air, resting once landed.
        plans.push_back([buttons, rest](int, const Kelvra& now) { return now.airborne ? buttons : rest(now); });
      }
  }
  PadFrame best = 0;
  bool bestSafe = false;
  float bestValue = 0.0f;
  // latestHarm starts at -1, so the first plan always wins the first comparison, whether it is
  // safe or not.
  int latestHarm = -1;
  for (const Plan& plan : plans) {
    const std::vector<Kelvra> path = Predict(hero, plan, horizon, ground);
    const int harm = FirstHarm(path, hazards);
    Aim aim = goal(path);
    // The cost is taken from the goal's value, so a costlier path loses to a cheaper one that
    // meets the goal as well.
    if (manner.cost) aim.value -= manner.cost(path);
    // A goal met well before the harm stands (a stomp's bounce lifts her
    // off the path foreseen).
    const bool safe = harm == 0 || (aim.reached != 0 && aim.reached + kGoalMargin < harm);
    // A safe plan replaces an unsafe best, or a safe best of lower value. An unsafe plan wins only
    // while no safe one has been found, and then the latest harm wins. Ties keep the earlier plan.
    // Safety example: a goal met at update 10 stands against harm at 31, but not against harm at
    // 30.
    if (safe ? !bestSafe || aim.value > bestValue : !bestSafe && harm > latestHarm) {
      // Update 1's buttons are asked of the plan with her state now, just as Predict asked them.
      best = plan(1, path[0]);
      bestSafe = safe;
      bestValue = aim.value;
      latestHarm = harm;
    }
  }
  return best;
}

Goal Reach(float x) {
  // The value is minus the distance of her left edge from x at the path's end. It never sets
  // reached, so it never outweighs harm.
  return [x](const std::vector<Kelvra>& path) { return Aim{-std::fabs(path.back().left - x), 0}; };
}

Goal Stomp(const std::vector<Foreseen>& future) {
  return [future](const std::vector<Kelvra>& path) {
    const Meeting meeting = FirstContact(path, future);
    // A stomp scores 1000 minus its update, so sooner stomps rank higher and a stomp before update
    // 1000 beats every miss, whose value is at most 0.
    if (meeting.side == kSideTop) return Aim{1000.0f - static_cast<float>(meeting.frame), meeting.frame};
    float nearest = 1000.0f;
    // Her centre after each update is compared with the body's centre in that same update.
    for (std::size_t u = 1; u < path.size() && u <= future.size(); ++u) {
      const Foreseen& t = future[u - 1];
      nearest = std::min(nearest, std::fabs(path[u].CentreX() - (t.left + t.right) * 0.5f));
    }
    return Aim{-nearest, 0};
  };
}

PadFrame Catch(const Player& hero, const CarriableKedama& kedama, const std::vector<Hazard>& hazards,
               const Ground& ground, const Manner& manner) {
  const PadFrame lift = Buttons({kButtonAction});
  // A kedama that is not free is walked onto with the action button held. The target centres her
  // on it: for a kedama from 10 to 11, her centre ends at 10.5.
  if (kedama.mode != kCarriableFree)
    return lift | BestMove(hero, hazards, ground, Reach((kedama.left + kedama.right - kBodyWidth) * 0.5f), manner);
  // A free kedama is foreseen for 60 updates and added as a stompable hazard, so any touch except
  // from above counts as harm while the goal asks for a stomp.
  const std::vector<Foreseen> future = ForeseeKedama(kedama, 60);
  std::vector<Hazard> all = hazards;
  all.push_back({future, true});
  return BestMove(hero, all, ground, Stomp(future), manner);
}

const CarriableKedama* NearestKedama(const Player& hero, AreaMap& map,
                                     const std::function<bool(const CarriableKedama&)>& wanted) {
  // Distance is the horizontal gap between centres; on a tie the first found in the map's order is
  // kept.
  const CarriableKedama* nearest = nullptr;
  float best = 0.0f;
  map.actors.ForEach([&](Actor& actor) {
    const auto* kedama = dynamic_cast<const CarriableKedama*>(&actor);
    if (kedama == nullptr || kedama->state != kActorActive || kedama->carried != 0 || !wanted(*kedama)) return;
    const float distance = std::fabs((kedama->left + kedama->right) * 0.5f - hero.CentreX());
    if (nearest == nullptr || distance < best) {
      nearest = kedama;
      best = distance;
    }
  });
  return nearest;
}
