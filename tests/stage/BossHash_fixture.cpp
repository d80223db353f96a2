#include "tests/stage/BossHash.h"

#include "bosses/GourdleMini.h"
#include "bosses/TarpoBoss.h"

namespace {

void FoldTarpo(StateHasher& h, const TarpoBoss& b) {
  h.Add(b.attackState, b.phase, b.phaseCounter, b.hitsLeft, b.left, b.top, b.right, b.bottom);
  h.Add(b.vx, b.vy, b.launchSpeed, b.gravity, b.rotation);
  for (int kind : b.attackTable) h.Add(kind);
}

// Beyond the carriable kedama's fields, which the kedama hash folds.
void FoldGourdleMini(StateHasher& h, const GourdleMini& m) { h.Add(m.prevVy, m.stunnedFacing, m.walkTimer); }

// Folds with fold when the actor is a Boss.
template <class Boss> void FoldAs(StateHasher& h, const Actor& actor, void (*fold)(StateHasher&, const Boss&)) {
  if (const auto* boss = dynamic_cast<const Boss*>(&actor)) fold(h, *boss);
}

}  // namespace

void AddBossState(StateHasher& h, const Actor& actor) {
  // One line per boss.
  FoldAs<TarpoBoss>(h, actor, FoldTarpo);
  FoldAs<GourdleMini>(h, actor, FoldGourdleMini);
}
