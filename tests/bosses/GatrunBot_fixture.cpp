#include "tests/bosses/GatrunBot.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "actors/ShooterKedama.h"
#include "actors/StraightBullet.h"
#include "bosses/BossPhase.h"
#include "bosses/GatrunBoss.h"
#include "tests/bosses/BossBench.h"
#include "tests/bosses/KelvraCourse.h"
#include "tests/stage/ScriptedPad.h"

namespace {

// The bench's arena (tests/bosses/stages/area2020.txt): the pipes, the
// ceiling's underside and the water below.
constexpr int kPipes = GatrunBoss::kPipes;
constexpr float kCeiling = 13.0f;

float Top(int pipe) { return GatrunBoss::kPipeTops[pipe]; }
float PipeCentre(int pipe) { return GatrunBoss::PipeCentre(pipe); }
float PipeLeft(int pipe) { return PipeCentre(pipe) - 1.0f; }

// The pipe under x (-1 over the water).
int PipeAt(float x) {
  if (x < PipeLeft(0)) return -1;
  const int pipe = static_cast<int>((x - PipeLeft(0)) / 2.0f);
  return pipe < kPipes ? pipe : -1;
}

constexpr int kHorizon = 90;  // frames foreseen

// Kelvra walking and falling over the pipes, an update at a time, with a
// direction held (or none). A walk off an edge falls in the same update.
struct Body {
  explicit Body(const Player& hero) : box(BoxOf(hero)), vx(hero.vx), vy(hero.vy), ground(hero.mode == kModeOnGround) {}

  void Step(PadFrame held) {
    const float direction = (held & Buttons({kButtonRight})) != 0  ? 1.0f
                            : (held & Buttons({kButtonLeft})) != 0 ? -1.0f
                                                                   : 0.0f;
    if (ground) {
      if (direction == 0.0f) {
        vx = vx > 0.0f ? std::max(vx - kKelvraFriction, 0.0f) : std::min(vx + kKelvraFriction, 0.0f);
      } else {
        vx = vx * direction > 0.0f ? direction * std::min(std::fabs(vx) + kKelvraWalking, kRunSpeed)
                                   : vx + direction * kKelvraTurning;
      }
      Move(0.0f);
      if (Standing()) return;
      ground = false;
      vy = 0.0f;
    }
    if (direction != 0.0f)
      vx = vx * direction > 0.0f ? direction * std::min(std::fabs(vx) + kKelvraDrifting, kRunSpeed)
                                 : vx + direction * kKelvraAirBrake;
    vy = std::max(vy - kKelvraGravity, kKelvraFallLimit);
    Move(vy);
  }

  // By vx and dy: stopped by the pipes' sides, landing on their tops.
  void Move(float dy) {
    const float before = box.bottom;
    box = Moved(box, vx, dy);
    for (int pipe = 0; pipe < kPipes; ++pipe) {
      if (box.left >= PipeLeft(pipe) + 2.0f || box.right <= PipeLeft(pipe) || box.bottom >= Top(pipe)) continue;
      if (before >= Top(pipe)) {
        box = Moved(box, 0.0f, Top(pipe) - box.bottom);
        ground = true;
        vy = 0.0f;
      } else {
        box = Moved(box, vx > 0.0f ? PipeLeft(pipe) - box.right : PipeLeft(pipe) + 2.0f - box.left, 0.0f);
        vx = 0.0f;
      }
    }
  }

  bool Standing() const {
    for (int pipe = 0; pipe < kPipes; ++pipe)
      if (box.left < PipeLeft(pipe) + 2.0f && box.right > PipeLeft(pipe) && Top(pipe) == box.bottom) return true;
    return false;
  }

  Box box;
  float vx;
  float vy;
  bool ground;
};

// Steered toward the centre x to; or, with none, holding nothing on the
// ground and stopping the drift in the air, as the bot does.
Course SteerCourse(const Player& hero, std::optional<float> to) {
  Course course(hero);
  Body body(hero);
  for (int u = 1; u <= kHorizon; ++u) {
    const float centre = (body.box.left + body.box.right) * 0.5f;
    body.Step(to || !body.ground ? Steer(centre, body.vx, to.value_or(centre), !body.ground) : 0);
    course.Add(body.box, false);
  }
  return course;
}

// The update in which a hop stands again.
int Landing(const Course& course) {
  const float floor = course.boxes[0].bottom;
  for (size_t u = 2; u < course.boxes.size(); ++u)
    if (course.boxes[u].bottom <= floor && course.boxes[u - 1].bottom > floor) return static_cast<int>(u);
  return static_cast<int>(course.boxes.size()) - 1;
}

// The shooters' bodies and their bullets, as they will be.
class Threats {
 public:
  explicit Threats(StageScene& scene) {
    scene.gameState.CurrentArea()->actors.ForEach([this](Actor& actor) {
      const auto* shooter = dynamic_cast<const ShooterKedama*>(&actor);
      if (shooter == nullptr || shooter->state != kActorActive) return;
      // Out of its pipe, anywhere from its place in the pipe to a tile out.
      Box body{shooter->left, shooter->top, shooter->right, shooter->bottom};
      if (shooter->phase != ShooterKedama::kHidden && shooter->ceiling != 0)
        body.bottom = std::min(body.bottom, static_cast<float>(shooter->y) + 0.25f - shooter->height);
      if (shooter->phase != ShooterKedama::kHidden && shooter->ceiling == 0)
        body.top = std::max(body.top, static_cast<float>(shooter->y) + 0.75f + shooter->height);
      bodies_.push_back(body);
    });
    scene.gameState.CurrentArea()->bullets.ForEach([this](Bullet& bullet) {
      const auto* shot = dynamic_cast<const StraightBullet*>(&bullet);
      if (shot != nullptr)
        shots_.push_back({Box{shot->left, shot->top, shot->right, shot->bottom}, shot->vx, shot->vy});
    });
  }

  // The first update in which the course meets the ceiling, the water or
  // a body, or a shot meets it undiving (a shot is gone once it has met the
  // player): kHorizon + 1 for none.
  int FirstHarm(const Course& course) const {
    std::vector<bool> gone(shots_.size(), false);
    for (int u = 1; u < static_cast<int>(course.boxes.size()); ++u) {
      const Box& p = course.boxes[static_cast<size_t>(u)];
      if (p.top > kCeiling - 0.0625f || p.bottom < 0.0f) return u;
      for (const Box& body : bodies_)
        if (Overlap(p, body)) return u;
      for (size_t i = 0; i < shots_.size(); ++i) {
        const Shot& shot = shots_[i];
        if (gone[i] || !Overlap(p, Moved(shot.box, shot.vx * static_cast<float>(u), shot.vy * static_cast<float>(u))))
          continue;
        if (!course.diving[static_cast<size_t>(u)]) return u;
        gone[i] = true;
      }
    }
    return kHorizon + 1;
  }

  // Whether a shooter's body is, or may come, over the pipe.
  bool Guarded(int pipe) const {
    const Box column{PipeLeft(pipe), 100.0f, PipeLeft(pipe) + 2.0f, Top(pipe)};
    return std::any_of(bodies_.begin(), bodies_.end(), [&column](const Box& body) { return Overlap(column, body); });
  }

 private:
  struct Shot {
    Box box;
    float vx, vy;
  };
  std::vector<Box> bodies_;
  std::vector<Shot> shots_;
};

class GatrunBot {
 public:
  explicit GatrunBot(const std::vector<float>& jump) : jump_(jump) {}

  PadFrame operator()(StageScene& scene) {
    held_ = Decide(scene);
    return held_;
  }

 private:
  PadFrame Decide(StageScene& scene) {
    const GatrunBoss* gatrun = FindActor<GatrunBoss>(scene);
    const Player& hero = scene.gameState.player;
    if (gatrun == nullptr || gatrun->phase != kBossFight) return 0;
    const GatrunBoss& g = *gatrun;
    if (hero.mode != kModeOnGround) return InTheAir(hero, g);
    plan_ = {};
    const int here = PipeAt(hero.CentreX());
    if (here < 0) return 0;
    const Threats threats(scene);
    const PadFrame wish = Play(hero, g, here, threats);
    if (plan_.riseTo != 0.0f) return wish;  // her hop, or one over a taller pipe
    // A walk, or standing, that nothing will meet; else out of harm's way.
    const std::optional<float> to = plan_.landAt < 0.0f ? std::nullopt : std::optional<float>(plan_.landAt);
    if (threats.FirstHarm(SteerCourse(hero, to)) > kHorizon) return wish;
    return Dodge(hero, here, threats);
  }

  // What the player does in the air after a jump.
  struct Plan {
    int hold = 0;          // the updates in which the jump button is held (0: until riseTo)
    int diveAt = 0;        // the jump's update in which down is pressed (0: none)
    float riseTo = 0.0f;   // the jump button held until the bottom passes it
    float landAt = -1.0f;  // the centre x to come down on (none: the drift stopped)
    bool stomp = false;    // down pressed once over her top
  };

  // Over the pipes to hers while she may be hit this round, and the hop
  // that dives onto her top once she is out of it; else staying put.
  PadFrame Play(const Player& hero, const GatrunBoss& g, int here, const Threats& threats) {
    const int target = g.hitTaken == 0 ? g.currentPipe : here;
    const float goal = PipeCentre(target);
    if (here == target && std::fabs(hero.CentreX() - goal) < 0.5f) {
      if (g.hitTaken == 0 && g.top > Top(target) + 0.25f) return Jump({0, 0, g.top + 0.375f, g.CentreX(), true});
      return hero.vx == 0.0f ? 0 : WalkTo(hero, goal);
    }
    const int direction = goal > hero.CentreX() ? 1 : -1;
    for (int pipe = here + direction; pipe != target + direction; pipe += direction)
      if (threats.Guarded(pipe)) return 0;  // wait for the way to clear
    const int next = here + direction;
    if (here != target && Top(next) > hero.bottom) {
      const float edge = direction > 0 ? hero.right : hero.left;
      const float boundary = PipeLeft(here) + (direction > 0 ? 2.0f : 0.0f);
      if (std::fabs(boundary - edge) < 0.75f) return Jump({0, 0, Top(next) + 0.375f, goal, false});
    }
    return WalkTo(hero, goal);
  }

  // Out of the bullets' and bodies' way: whichever of holding nothing, a
  // walk along this pipe or down onto the next, and (from a standstill) a
  // hop, held and dived as may be (a diving player takes a bullet for
  // points), leaves the most frames between the first touch and the end of
  // what it commits the player to (a hop's landing, and the update after it
  // in which she is not yet standing). The next frame thinks again.
  PadFrame Dodge(const Player& hero, int here, const Threats& threats) {
    plan_ = {};
    int best = threats.FirstHarm(SteerCourse(hero, std::nullopt));
    const float reach = 1.0f - hero.width * 0.5f - 0.0625f;  // the box near the pipe's edge, all on it
    std::vector<float> refuges = {PipeCentre(here) - reach, PipeCentre(here) + reach};
    for (int pipe = 0; pipe < kPipes; ++pipe)
      if (pipe != here) refuges.push_back(PipeCentre(pipe));  // as far as the walk goes
    std::optional<float> refuge;
    for (const float to : refuges) {
      const int harm = threats.FirstHarm(SteerCourse(hero, to));
      if (harm > best) best = harm, refuge = to;
    }
    Plan hop;
    // A hip drop lands on the cell under the box's centre: dives only where
    // that is the pipe she stands on.
    const int lastDive = Top(here) == hero.bottom ? kHorizon : 0;
    for (const int hold : {1, 2, 3, 5, 7, kJumpRise}) {
      for (int diveAt = 0; hero.vx == 0.0f && diveAt <= lastDive; diveAt = diveAt == 0 ? 2 : diveAt + 1) {
        const Course course = HopCourse(hero, jump_, hold, diveAt, kHorizon);
        const int harm = threats.FirstHarm(course);
        const int slack = harm > kHorizon ? harm : harm - Landing(course) - 2;
        if (slack > best) best = slack, hop.hold = hold, hop.diveAt = diveAt;
      }
    }
    if (hop.hold != 0) return Jump(hop);
    return refuge ? WalkTo(hero, *refuge) : 0;
  }

  // The jump button pressed (let go first when it is held: a jump takes a
  // press).
  PadFrame Jump(const Plan& plan) {
    if ((held_ & Buttons({kButtonJump})) != 0) return 0;
    plan_ = plan;
    jumpFrame_ = 0;
    return Buttons({kButtonJump});
  }

  // A walk toward the centre x to, steered on to it should it lead off an
  // edge.
  PadFrame WalkTo(const Player& hero, float to) {
    plan_.landAt = to;
    return Steer(hero.CentreX(), hero.vx, to, false);
  }

  PadFrame InTheAir(const Player& hero, const GatrunBoss& g) {
    const int next = ++jumpFrame_ + 1;  // the coming update of the jump
    if (hero.state == kStateHipDrop) return 0;
    if (plan_.diveAt != 0 && next >= plan_.diveAt) {
      plan_ = {};
      return Buttons({kButtonDown});
    }
    if (plan_.hold != 0) return next <= plan_.hold ? Buttons({kButtonJump}) : 0;
    if (plan_.stomp && g.hitTaken == 0 && hero.bottom > g.top + 0.03125f && hero.right > g.left &&
        hero.left < g.right) {
      plan_.stomp = false;
      return Buttons({kButtonDown});
    }
    PadFrame held = Steer(hero.CentreX(), hero.vx, plan_.landAt < 0.0f ? hero.CentreX() : plan_.landAt, true);
    if (hero.bottom < plan_.riseTo) held |= Buttons({kButtonJump});
    return held;
  }

  const std::vector<float>& jump_;
  Plan plan_;
  int jumpFrame_ = 0;
  PadFrame held_ = 0;  // in the last update
};

}  // namespace

Tactics GatrunTactics(StageRunner& runner) {
  auto bot = std::make_shared<GatrunBot>(StandingJump(runner));
  return [bot](StageScene& scene) { return (*bot)(scene); };
}

Tactics GatrunIntoTheWater(StageRunner& /*runner*/) {
  return [](StageScene&) { return Buttons({kButtonLeft}); };
}
