#include "tests/stage/BossHash.h"

#include "bosses/FrimlaBoss.h"
#include "bosses/TarpoBoss.h"

namespace {

void FoldTarpo(StateHasher& h, const TarpoBoss& b) {
  h.Add(b.attackState, b.phase, b.phaseCounter, b.hitsLeft, b.left, b.top, b.right, b.bottom);
  h.Add(b.vx, b.vy, b.launchSpeed, b.gravity, b.rotation);
  for (int kind : b.attackTable) h.Add(kind);
}

void FoldFrimla(StateHasher& h, const FrimlaBoss& b) {
  h.Add(b.left, b.top, b.right, b.bottom, b.facingRight, b.attackState, b.targetX, b.targetY);
  h.Add(b.startX, b.startY, b.brokeLeft, b.brokeRight, b.justBroke, b.vy, b.fightCounter, b.interval);
  h.Add(b.phase, b.defeatCounter);
}

// Folds with fold when the actor is a Boss.
template <class Boss> void FoldAs(StateHasher& h, const Actor& actor, void (*fold)(StateHasher&, const Boss&)) {
  if (const auto* boss = dynamic_cast<const Boss*>(&actor)) fold(h, *boss);
}

}  // namespace

void AddBossState(StateHasher& h, const Actor& actor) {
  // One line per boss.
  FoldAs<TarpoBoss>(h, actor, FoldTarpo);
  FoldAs<FrimlaBoss>(h, actor, FoldFrimla);
}
