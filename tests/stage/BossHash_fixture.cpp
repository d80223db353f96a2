#include "tests/stage/BossHash.h"

#include "bosses/BriselBoss.h"
#include "bosses/FrogThroat.h"
#include "bosses/GatrunBoss.h"
#include "bosses/GourdleBody.h"
#include "bosses/GourdleBoss.h"
#include "bosses/GourdleMini.h"
#include "bosses/TarpoBoss.h"
#include "bosses/VistelBoss.h"

namespace {

void FoldTarpo(StateHasher& h, const TarpoBoss& b) {
  h.Add(b.attackState, b.phase, b.phaseCounter, b.hitsLeft, b.left, b.top, b.right, b.bottom);
  h.Add(b.vx, b.vy, b.launchSpeed, b.gravity, b.rotation);
  for (int kind : b.attackTable) h.Add(kind);
}

// Beyond the carriable kedama's fields, which the kedama hash folds.
void FoldGourdleMini(StateHasher& h, const GourdleMini& m) { h.Add(m.prevVy, m.stunnedFacing, m.walkTimer); }

// Her acid too; her white flash is only drawn.
void FoldBrisel(StateHasher& h, const BriselBoss& b) {
  h.Add(b.attackState, b.side, b.phaseCounter, b.left, b.top, b.right, b.bottom, b.vx, b.vy);
  h.Add(b.animationCounter, b.throwCount, b.acidTimer, b.stunCounter, b.acid.size());
  const_cast<BriselBoss&>(b).acid.ForEach(
      [&h](BriselAcidBullet& d) { h.Add(d.left, d.top, d.right, d.bottom, d.mode, d.vx, d.vy, d.spinAngle, d.dead); });
}

void FoldFrogThroat(StateHasher& h, const FrogThroat& t) {
  h.Add(t.left, t.top, t.right, t.bottom, t.reacting, t.frameCounter, t.hitsLeft, t.defeated, t.reactionCounter);
  h.Add(t.idleFrame.Index(), t.struckFrame.Index());
}

void FoldVistel(StateHasher& h, const VistelBoss& b) {
  h.Add(b.attackState, b.phase, b.phaseCounter, b.hitsLeft, b.left, b.top, b.right, b.bottom, b.width, b.height);
  h.Add(b.facingRight, b.vx, b.vy, b.topSpeed, b.acceleration, b.aimAngle, b.wallsLeft);
}

void FoldGatrun(StateHasher& h, const GatrunBoss& b) {
  h.Add(b.attackState, b.phase, b.phaseCounter, b.hitsLeft, b.left, b.top, b.right, b.bottom);
  h.Add(b.hitTaken, b.animationCounter, b.defeatStep, b.currentPipe, b.fallSpeed);
}

void FoldGourdle(StateHasher& h, const GourdleBoss& b) {
  h.Add(b.phase, b.attackState, b.savedAttackState, b.step, b.phaseCounter, b.hurtCounter, b.spawnTimer, b.hitsLeft);
  h.Add(b.left, b.top, b.right, b.bottom, b.prevLeft, b.prevBottom, b.libraneX, b.libraneBottom);
  h.Add(b.bigFrame, b.entranceFrame, b.hurtFrame);
}

void FoldGourdleBody(StateHasher& h, const GourdleBody& b) {
  h.Add(b.hasBox, b.harmful, b.left, b.top, b.right, b.bottom, b.prevLeft, b.prevBottom);
}

// Folds with fold when the actor is a Boss.
template <class Boss> void FoldAs(StateHasher& h, const Actor& actor, void (*fold)(StateHasher&, const Boss&)) {
  if (const auto* boss = dynamic_cast<const Boss*>(&actor)) fold(h, *boss);
}

}  // namespace

void AddBossState(StateHasher& h, const Actor& actor) {
  // One line per boss.
  FoldAs<TarpoBoss>(h, actor, FoldTarpo);
  FoldAs<GourdleMini>(h, actor, FoldGourdleMini);
  FoldAs<BriselBoss>(h, actor, FoldBrisel);
  FoldAs<FrogThroat>(h, actor, FoldFrogThroat);
  FoldAs<VistelBoss>(h, actor, FoldVistel);
  FoldAs<GatrunBoss>(h, actor, FoldGatrun);
  FoldAs<GourdleBoss>(h, actor, FoldGourdle);
  FoldAs<GourdleBody>(h, actor, FoldGourdleBody);
}
