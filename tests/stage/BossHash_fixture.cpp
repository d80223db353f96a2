#include "tests/stage/BossHash.h"

#include "bosses/GatrunBoss.h"
#include "bosses/HopsaBoss.h"
#include "bosses/PyrellArena.h"
#include "bosses/PyrellBoss.h"
#include "bosses/QuentaBoss.h"
#include "bosses/TarpoBoss.h"
#include "bosses/VistelBoss.h"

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

void FoldQuenta(StateHasher& h, const QuentaBoss& b) {
  h.Add(b.phase, b.counter, b.angle, b.spin, b.maxSpin, b.hitSister, b.attackCounter, b.attacker);
  h.Add(b.crumbleCounter, b.crumbleStep, b.riderLift);
  for (int s = 0; s < QuentaBoss::kSisters; ++s) {
    h.Add(b.hitsLeft[s], b.sisterTimer[s], b.liftSpeedX[s], b.liftSpeedY[s]);
    h.Add(b.lift[s].left, b.lift[s].top, b.lift[s].right, b.lift[s].bottom);
    h.Add(b.sister[s].left, b.sister[s].top, b.sister[s].right, b.sister[s].bottom);
  }
}

void FoldHopsa(StateHasher& h, const HopsaBoss& b) {
  h.Add(b.phase, b.counter, b.airborne, b.idleCounter, b.vx, b.vy, b.hitPoints, b.shotSide);
  h.Add(b.left, b.top, b.right, b.bottom);
}

void FoldPyrellArena(StateHasher& h, const PyrellArena& a) {
  h.Add(a.length, a.rockSpeed, a.rockPhase, a.angle, a.previousAngle, a.counter);
}

void FoldPyrell(StateHasher& h, const PyrellBoss& b) {
  h.Add(b.distance, b.phase, b.fightState, b.counter, b.facingRight, b.splashed, b.animCounter);
  h.Add(b.left, b.top, b.right, b.bottom);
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
  FoldAs<QuentaBoss>(h, actor, FoldQuenta);
  FoldAs<HopsaBoss>(h, actor, FoldHopsa);
  FoldAs<PyrellArena>(h, actor, FoldPyrellArena);
  FoldAs<PyrellBoss>(h, actor, FoldPyrell);
}
