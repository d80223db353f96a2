#include "tests/stage/BossHash.h"

#include "bosses/GatrunBoss.h"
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
}
