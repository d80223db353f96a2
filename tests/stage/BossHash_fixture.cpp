#include "tests/stage/BossHash.h"

#include "bosses/GatrunBoss.h"
#include "bosses/GhisaBoss.h"
#include "bosses/SabrelBoss.h"
#include "bosses/TarpoBoss.h"
#include "bosses/VarnelBoss.h"
#include "bosses/VistelBoss.h"
#include "bosses/VulpaBoss.h"

namespace {

void FoldTarpo(StateHasher& h, const TarpoBoss& b) {
  h.Add(b.attackState, b.phase, b.phaseCounter, b.hitsLeft, b.left, b.top, b.right, b.bottom);
  h.Add(b.vx, b.vy, b.launchSpeed, b.gravity, b.rotation);
  for (int kind : b.attackTable) h.Add(kind);
}

void FoldVistel(StateHasher& h, const VistelBoss& b) {
  h.Add(b.attackState, b.phase, b.phaseCounter, b.hitsLeft, b.left, b.top, b.right, b.bottom, b.width, b.height);
  h.Add(b.facingRight, b.vx, b.vy, b.topSpeed, b.acceleration, b.aimAngle, b.wallsLeft);
}

void FoldGatrun(StateHasher& h, const GatrunBoss& b) {
  h.Add(b.attackState, b.phase, b.phaseCounter, b.hitsLeft, b.left, b.top, b.right, b.bottom);
  h.Add(b.hitTaken, b.animationCounter, b.defeatStep, b.currentPipe, b.fallSpeed);
}

void FoldVarnel(StateHasher& h, const VarnelBoss& b) {
  h.Add(b.moveState, b.hitsLeft, b.counter, b.animCounter, b.spinCounter, b.circleFrames, b.swoopTarget);
  h.Add(b.left, b.top, b.right, b.bottom);
}

// Her generator is her own, not the stage's: the next number a copy draws.
void FoldGhisa(StateHasher& h, const GhisaBoss& b) {
  h.Add(b.phase, b.hitState, b.counter, b.speedX, b.speedY, b.blush, b.watched, b.facingRight);
  h.Add(b.hitsLeft, b.spawnCounter, b.left, b.top, b.right, b.bottom, static_cast<bool>(b.random));
  if (b.random) h.Add(MersenneTwister(*b.random).Next());
}

void FoldVulpa(StateHasher& h, const VulpaBoss& b) {
  h.Add(b.phase, b.moveState, b.hitFlag, b.counter, b.animCounter, b.cloudFrame, b.speedX, b.speedY);
  h.Add(b.hitsLeft, b.holes.size(), b.left, b.top, b.right, b.bottom);
}

void FoldSabrel(StateHasher& h, const SabrelBoss& b) {
  h.Add(b.phase, b.moveState, b.facingRight, b.counter, b.ghostEase, b.fireCounter, b.speedX, b.speedY);
  h.Add(b.signSpeed, b.signOffset, b.tumbleAngle, b.hitsLeft, b.ghostClock, b.left, b.top, b.right, b.bottom);
  const HalfGhost& ghost = *b.ghost;
  h.Add(ghost.x, ghost.y, ghost.pulse, ghost.headSize, ghost.cursor);
  for (const HalfGhost::TrailPoint& point : ghost.trail) h.Add(point.size, point.x, point.y);
}

// Folds with fold when the actor is a Boss.
template <class Boss> void FoldAs(StateHasher& h, const Actor& actor, void (*fold)(StateHasher&, const Boss&)) {
  if (const auto* boss = dynamic_cast<const Boss*>(&actor)) fold(h, *boss);
}

}  // namespace

void AddBossState(StateHasher& h, const Actor& actor) {
  // One line per boss.
  FoldAs<TarpoBoss>(h, actor, FoldTarpo);
  FoldAs<VistelBoss>(h, actor, FoldVistel);
  FoldAs<GatrunBoss>(h, actor, FoldGatrun);
  FoldAs<VarnelBoss>(h, actor, FoldVarnel);
  FoldAs<GhisaBoss>(h, actor, FoldGhisa);
  FoldAs<VulpaBoss>(h, actor, FoldVulpa);
  FoldAs<SabrelBoss>(h, actor, FoldSabrel);
}
