#include "tests/stage/BossHash.h"

#include "bosses/TarpoBoss.h"
#include "bosses/VarnelBoss.h"

namespace {

void FoldTarpo(StateHasher& h, const TarpoBoss& b) {
  h.Add(b.attackState, b.phase, b.phaseCounter, b.hitsLeft, b.left, b.top, b.right, b.bottom);
  h.Add(b.vx, b.vy, b.launchSpeed, b.gravity, b.rotation);
  for (int kind : b.attackTable) h.Add(kind);
}

void FoldVarnel(StateHasher& h, const VarnelBoss& b) {
  h.Add(b.moveState, b.hitsLeft, b.counter, b.animCounter, b.spinCounter, b.circleFrames, b.swoopTarget);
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
  FoldAs<VarnelBoss>(h, actor, FoldVarnel);
}
