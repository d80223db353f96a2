#include "tests/bosses/OviBot.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "bosses/OviStageScene.h"
#include "stage/EventScript.h"
#include "stage/Player.h"
#include "tests/stage/ScriptedPad.h"

namespace {

constexpr int kHorizon = 72;      // frames foreseen for Kelvra's safety
constexpr int kForecast = 420;    // frames of Ovi's way foreseen for a target
constexpr int kRetarget = 30;     // frames between target choices
constexpr int kStrikeFrames = 8;  // a strike's dive and the rise of the twin
constexpr float kPillarTop = 5.0f;

// x - from along the track, the short way: -12 to 12.
float TrackDelta(float from, float x) {
  float d = x - from;
  while (d > kTrackLength / 2.0f) d -= kTrackLength;
  while (d <= -kTrackLength / 2.0f) d += kTrackLength;
  return d;
}

void CopyPlay(const MoonField& from, MoonField& to) {
  const FlyingPlayer& p = from.player;
  FlyingPlayer& q = to.player;
  q.box = p.box;
  q.height = p.height;
  q.width = p.width;
  q.motion = p.motion;
  q.facing = p.facing;
  q.crouching = p.crouching;
  q.airState = p.airState;
  q.vx = p.vx;
  q.vy = p.vy;
  q.jumpHold = p.jumpHold;
  q.brakeSoundOn = p.brakeSoundOn;
  q.runStep = p.runStep;
  for (int i = 0; i < MoonField::kPairs; ++i) {
    for (int b = 0; b < 2; ++b) {
      const MoonBolt& bolt = from.pairs[i].bolts[b];
      MoonBolt& copy = to.pairs[i].bolts[b];
      copy.column = bolt.column;
      copy.row = bolt.row;
      copy.heightStep = bolt.heightStep;
      copy.state = bolt.state;
      copy.frame = bolt.frame;
    }
  }
  const OviBoss& o = from.boss;
  OviBoss& c = to.boss;
  c.box = o.box;
  c.state = o.state;
  c.hitsLeft = o.hitsLeft;
  c.walkFrames = o.walkFrames;
  c.walkSpeed = o.walkSpeed;
  c.forward = o.forward;
  c.windFlag = o.windFlag;
  c.counter = o.counter;
  c.frame = o.frame;
  c.random = o.random ? Handle<MersenneTwister>(new MersenneTwister(*o.random)) : Handle<MersenneTwister>();
  to.wind.clear();
  for (const Handle<WindBullet>& gust : from.wind) {
    Handle<WindBullet> copy(new WindBullet);
    copy->box = gust->box;
    copy->previousX = gust->previousX;
    copy->speed = gust->speed;
    copy->topSpeed = gust->topSpeed;
    copy->forward = gust->forward;
    copy->life = gust->life;
    copy->dead = gust->dead;
    to.wind.push_back(copy);
  }
  to.victory = from.victory;
}

// A play field of the bot's own, driven by its own pad: it stands in for
// the scene's field (gMoonField) only while it runs.
class Foresight {
 public:
  Foresight() : pad_(new ScriptedPad) {
    MoonField* real = gMoonField;
    field_ = std::make_unique<MoonField>();
    gMoonField = real;
    field_->player.input = Handle<Controller>(pad_);
  }

  // The scene's field as it stands, its last frame's buttons held.
  void Load(const MoonField& real, PadFrame last) {
    CopyPlay(real, *field_);
    pad_->Hold(last);
    pad_->Update();
  }
  // One frame of the flight; true when Kelvra was hit.
  bool Step(PadFrame held) {
    pad_->Hold(held);
    pad_->Update();
    MoonField* real = gMoonField;
    gMoonField = field_.get();
    const bool hit = field_->Fly();
    gMoonField = real;
    return hit;
  }
  const MoonField& Field() const { return *field_; }
  // Ovi's generator in the copy, when the copy made it, is one of the
  // stage's (GameState::MakeRandom), which the play state counts: let go
  // of before the stage's next update.
  void Forget() { field_->boss.random.Release(); }

 private:
  Handle<ScriptedPad> pad_;
  std::unique_ptr<MoonField> field_;
};

bool OnTop(const FlyingPlayer& p, const MoonBolt& bolt) {
  return p.airState == FlyingPlayer::kOnGround && p.box.bottom == kPillarTop && bolt.Spans(p.box.left, p.box.right);
}

const MoonBolt* BoltAt(const MoonField& field, int column) {
  for (const MoonBoltPair& pair : field.pairs)
    for (const MoonBolt& bolt : pair.bolts)
      if (bolt.column == column) return &bolt;
  return nullptr;
}

// The raised pillar nearest to Kelvra of those well away from Ovi (else
// the one farthest from him): a place to wait on.
int WaitingPlace(const MoonField& field) {
  const FlyingPlayer& p = field.player;
  const float centre = p.box.left + p.width / 2.0f;
  const float ovi = (field.boss.box.left + field.boss.box.right) / 2.0f;
  int best = -1;
  float bestScore = 1000.0f;
  for (const MoonBoltPair& pair : field.pairs) {
    for (const MoonBolt& bolt : pair.bolts) {
      if (bolt.state != MoonBolt::kRaised) continue;
      const float x = static_cast<float>(bolt.column) + 0.5f;
      const float fromOvi = std::fabs(TrackDelta(ovi, x));
      const float score = fromOvi >= 6.0f ? std::fabs(TrackDelta(centre, x)) : 100.0f - fromOvi;
      if (score < bestScore) {
        best = bolt.column;
        bestScore = score;
      }
    }
  }
  return best;
}

// In how many frames a gust first meets Kelvra standing as tall as she
// stands now (or stood up) and moving on as she moves: 0 for now, -1 for
// not within limit frames.
int GustMeets(const MoonField& field, int limit, float height) {
  const FlyingPlayer& p = field.player;
  int first = -1;
  for (const Handle<WindBullet>& gust : field.wind) {
    if (gust->dead != 0) continue;
    TrackBox g = gust->box;
    float speed = gust->speed;
    for (int k = 0; k <= limit && (first < 0 || k < first); ++k) {
      TrackBox her = p.box;
      her.left = WrapOnTrack(p.box.left + p.vx * static_cast<float>(k));
      her.right = her.left + p.width;
      her.top = her.bottom + height;
      if (TrackBoxesOverlap(g, her)) {
        first = k;
        break;
      }
      speed = std::min(speed + gust->acceleration, gust->topSpeed);
      g.left = WrapOnTrack(g.left + (gust->forward != 0 ? speed : -speed));
      g.right = g.left + gust->width;
    }
  }
  return first;
}

// Kelvra's way to the top of the pillar at column (or a place to wait on):
// a run to its foot the way Ovi is not, a short jump, and a steer that
// stops her over it; a crouch or a jump as a gust comes.
PadFrame Goal(const MoonField& field, int column, PadFrame last) {
  const MoonBolt* bolt = BoltAt(field, column);
  if (bolt == nullptr || bolt->state != MoonBolt::kRaised) {
    column = WaitingPlace(field);
    bolt = BoltAt(field, column);
    if (bolt == nullptr) return 0;
  }
  const FlyingPlayer& p = field.player;
  const bool jumpFree = (last & Buttons({kButtonJump})) == 0;
  if (p.airState == FlyingPlayer::kOnGround) {
    const bool onPillar = p.box.bottom > kMoonFloor;
    const int tall = GustMeets(field, 6, kStandingHeight);
    if (tall >= 0 && jumpFree) {
      // Under a high gust she crouches on the floor; over a low one, or on
      // a pillar, she jumps.
      const int crouched = GustMeets(field, 6, kCrouchingHeight);
      if (!onPillar && crouched < 0) return Buttons({kButtonDown});
      if (tall >= 2) return Buttons({kButtonJump});
    }
    if (tall >= 0 && !onPillar && GustMeets(field, 6, kCrouchingHeight) < 0) return Buttons({kButtonDown});
  }
  if (OnTop(p, *bolt)) return 0;
  const float centre = p.box.left + p.width / 2.0f;
  float ahead = TrackDelta(centre, static_cast<float>(column) + 0.5f);
  const float ovi = TrackDelta(centre, (field.boss.box.left + field.boss.box.right) / 2.0f);
  if ((ovi > 0.0f) == (ahead > 0.0f) && std::fabs(ovi) < std::fabs(ahead)) {
    ahead += ahead > 0.0f ? -kTrackLength : kTrackLength;  // around the other way
  }
  const int toward = ahead > 0.0f ? kButtonRight : kButtonLeft;
  if (p.airState == FlyingPlayer::kOnGround) {
    const float gap = std::fabs(ahead) - (0.5f + p.width / 2.0f);
    return gap < 0.05f && jumpFree ? Buttons({kButtonJump}) : Buttons({toward});
  }
  if (p.airState != FlyingPlayer::kInAir) return 0;
  if (p.box.bottom <= kPillarTop + 0.05f && p.vy > 0.0f) return Buttons({toward});
  // Over it: a speed toward its centre that dies out there.
  const float wanted = std::max(-0.12f, std::min(0.12f, ahead * 0.2f));
  if (p.vx < wanted - 0.006f) return Buttons({kButtonRight});
  if (p.vx > wanted + 0.006f) return Buttons({kButtonLeft});
  return 0;
}

class OviBot {
 public:
  PadFrame operator()(StageScene& scene) {
    const auto* ovi = dynamic_cast<const OviStageScene*>(scene.gameState.CurrentArea()->sceneSlot.Get());
    PadFrame held = 0;
    if (ovi == nullptr) {
      held = 0;
    } else if (ovi->state == OviStageScene::kScript) {
      held = Buttons({EventScript::kSkipButton});
    } else if (ovi->state == OviStageScene::kFlight) {
      held = Fly(ovi->field);
    } else {
      plan_.clear();
    }
    sight_.Forget();
    last_ = held;
    return held;
  }

 private:
  PadFrame Fly(const MoonField& field) {
    // A plan foreseen before Ovi made his generator may meet another wind.
    if (!plan_.empty() && !Safe(field, plan_)) plan_.clear();
    if (!plan_.empty()) {
      const PadFrame next = plan_.front();
      plan_.erase(plan_.begin());
      return next;
    }
    if (--untilRetarget_ <= 0 || BoltAt(field, target_) == nullptr ||
        BoltAt(field, target_)->state != MoonBolt::kRaised)
      ChooseTarget(field);
    if (TryStrike(field)) return Fly(field);
    if (Safe(field, {})) return Goal(field, target_, last_);
    for (const std::vector<PadFrame>& dodge : Dodges()) {
      if (!Safe(field, dodge)) continue;
      plan_ = dodge;
      return Fly(field);
    }
    return Goal(field, target_, last_);  // nothing helps
  }

  // The prefix, then the goal, for the horizon: no hit on Kelvra.
  bool Safe(const MoonField& field, const std::vector<PadFrame>& prefix, int* hitsTaken = nullptr) {
    sight_.Load(field, last_);
    const int hits = field.boss.hitsLeft;
    PadFrame held = last_;
    for (int frame = 0; frame < kHorizon; ++frame) {
      held = frame < static_cast<int>(prefix.size()) ? prefix[static_cast<size_t>(frame)]
                                                     : Goal(sight_.Field(), target_, held);
      if (sight_.Step(held)) return false;
      if (sight_.Field().victory != 0) break;
    }
    if (hitsTaken != nullptr) *hitsTaken = hits - sight_.Field().boss.hitsLeft;
    return true;
  }

  // On top of the target, a jump and a dive at once that makes its twin
  // rise under Ovi, when she comes out of it safe.
  bool TryStrike(const MoonField& field) {
    const MoonBolt* bolt = BoltAt(field, target_);
    if (bolt == nullptr || !OnTop(field.player, *bolt) || (last_ & Buttons({kButtonJump})) != 0) return false;
    const std::vector<PadFrame> strike = {Buttons({kButtonJump}), Buttons({kButtonDown})};
    int hits = 0;
    if (!Safe(field, strike, &hits) || hits == 0) return false;
    plan_ = strike;
    untilRetarget_ = 0;
    return true;
  }

  // Where Ovi will stand: the pillar whose twin he reaches first once
  // Kelvra can be on it, else the nearest raised one to wait on.
  void ChooseTarget(const MoonField& field) {
    untilRetarget_ = kRetarget;
    sight_.Load(field, last_);
    std::vector<TrackBox> way;
    std::vector<int> hurt;
    for (int frame = 0; frame < kForecast; ++frame) {
      sight_.Step(0);
      way.push_back(sight_.Field().boss.box);
      hurt.push_back(sight_.Field().boss.state == OviBoss::kHurt || sight_.Field().boss.state == OviBoss::kDefeated);
    }
    const FlyingPlayer& p = field.player;
    int best = kForecast;
    target_ = WaitingPlace(field);
    for (const MoonBoltPair& pair : field.pairs) {
      for (int b = 0; b < 2; ++b) {
        const MoonBolt& raised = pair.bolts[b];
        const MoonBolt& twin = pair.bolts[1 - b];
        if (raised.state != MoonBolt::kRaised || twin.state != MoonBolt::kLowered) continue;
        const float distance = std::fabs(TrackDelta(p.box.left + p.width / 2.0f, raised.column + 0.5f));
        const int arrival = OnTop(p, raised) ? 0 : static_cast<int>(distance / kRunSpeed) + 40;
        for (int t = arrival; t + 3 < best; ++t) {
          bool under = true;
          for (int k = t; k < t + 3 && under; ++k)
            under = hurt[static_cast<size_t>(k)] == 0 &&
                    twin.Spans(way[static_cast<size_t>(k)].left, way[static_cast<size_t>(k)].right);
          if (!under) continue;
          best = t;
          target_ = raised.column;
          break;
        }
      }
    }
  }

  // Ways out of harm, each followed by the goal: a jump held for a while,
  // a crouch, a wait, a run either way, a jump ending in a dive.
  static const std::vector<std::vector<PadFrame>>& Dodges() {
    static const std::vector<std::vector<PadFrame>> dodges = [] {
      std::vector<std::vector<PadFrame>> all;
      const auto held = [](PadFrame buttons, int frames) {
        return std::vector<PadFrame>(static_cast<size_t>(frames), buttons);
      };
      for (int frames = 1; frames <= 12; frames += 1) all.push_back(held(Buttons({kButtonJump}), frames));
      for (int frames = 4; frames <= 48; frames += 4) all.push_back(held(Buttons({kButtonDown}), frames));
      for (int frames = 4; frames <= 48; frames += 4) all.push_back(held(0, frames));
      for (const int way : {kButtonLeft, kButtonRight}) {
        for (int frames = 4; frames <= 48; frames += 4) all.push_back(held(Buttons({way}), frames));
        for (int frames = 1; frames <= 12; frames += 2) {
          std::vector<PadFrame> jump = held(Buttons({kButtonJump, way}), frames);
          jump.push_back(Buttons({way}));
          all.push_back(jump);
        }
      }
      for (int rise = 2; rise <= 24; rise += 2) {
        std::vector<PadFrame> dive = held(Buttons({kButtonJump}), rise);
        dive.push_back(Buttons({kButtonDown}));
        all.push_back(dive);
      }
      return all;
    }();
    return dodges;
  }

  Foresight sight_;
  std::vector<PadFrame> plan_;
  PadFrame last_ = 0;
  int target_ = 2;
  int untilRetarget_ = 0;
};

}  // namespace

Tactics OviTactics(StageRunner&) {
  auto bot = std::make_shared<std::unique_ptr<OviBot>>();
  return [bot](StageScene& scene) {
    if (!*bot) *bot = std::make_unique<OviBot>();  // its field is made once the stage runs
    return (**bot)(scene);
  };
}
