#include "tests/stage/BossHash.h"

#include "bosses/GatrunBoss.h"
#include "bosses/LaserKedama.h"
#include "bosses/LaserTurretKedama.h"
#include "bosses/MondriBoss.h"
#include "bosses/SelunaiBoss.h"
#include "bosses/TarpoBoss.h"
#include "bosses/TrillevoBoss.h"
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

void FoldTallBox(StateHasher& h, const TallBoss& b) { h.Add(b.left, b.top, b.right, b.bottom); }

void FoldTrillevo(StateHasher& h, const TrillevoBoss& b) {
  FoldTallBox(h, b);
  h.Add(b.moveState, b.phase, b.counter, b.speedX, b.speedY, b.jumpKind, b.animCounter, b.walkCursor);
  h.Add(b.stompsLeft, b.shotsLeft);
  MersenneTwister colours = b.noteColours;
  h.Add(colours.Next());
}

void FoldMondri(StateHasher& h, const MondriBoss& b) {
  FoldTallBox(h, b);
  h.Add(b.moveState, b.phase, b.counter, b.speedX, b.speedY, b.leftOfPlayer, b.aimAngle, b.animCounter);
  h.Add(b.spinCursor, b.flapCursor, b.warp.time, b.warp.amplitude, b.hitsLeft);
}

void FoldSelunai(StateHasher& h, const SelunaiBoss& b) {
  h.Add(b.left, b.top, b.right, b.bottom, b.previousLeft, b.previousBottom, b.attackState, b.phase);
  h.Add(b.phaseCounter, b.animCounter, b.hitPoints, b.moveDown, b.aimAngle, b.dashSpeed, b.colourCursor);
}

void FoldLaserTurret(StateHasher& h, const LaserTurretKedama& t) {
  h.Add(t.fireState, t.counter, t.outwardAngle, t.originX, t.originY, t.placeX, t.placeY);
}

void FoldLaserKedama(StateHasher& h, const LaserKedama& k) { h.Add(k.fireState, k.counter, k.startX, k.startY); }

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
  FoldAs<TrillevoBoss>(h, actor, FoldTrillevo);
  FoldAs<MondriBoss>(h, actor, FoldMondri);
  FoldAs<SelunaiBoss>(h, actor, FoldSelunai);
  FoldAs<LaserTurretKedama>(h, actor, FoldLaserTurret);
  FoldAs<LaserKedama>(h, actor, FoldLaserKedama);
}
