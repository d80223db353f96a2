#include "tests/stage/BossHash.h"

#include "bosses/BriselBoss.h"
#include "bosses/CapsuleKedama.h"
#include "bosses/FrimlaBoss.h"
#include "bosses/FrogThroat.h"
#include "bosses/GatrunBoss.h"
#include "bosses/GourdleBody.h"
#include "bosses/GourdleBoss.h"
#include "bosses/GourdleMini.h"
#include "bosses/HopsaBoss.h"
#include "bosses/MedrelBoss.h"
#include "bosses/MedrelCapsule.h"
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

// Medrel's fight: her, the bottle outside, her capsules and their kedamas.
void FoldMedrel(StateHasher& h, const MedrelBoss& b) {
  h.Add(b.left, b.top, b.right, b.bottom, b.side, b.attackState, b.phase, b.phaseCounter);
  h.Add(b.leftColour, b.rightColour, b.throwColumn);
}
void FoldMedrelBottle(StateHasher& h, const MedrelBottle& b) {
  h.Add(b.left, b.top, b.right, b.bottom, b.sceneStarted);
}
void FoldMedrelCapsule(StateHasher& h, const MedrelCapsule& c) {
  h.Add(c.left, c.top, c.right, c.bottom, c.prevLeft, c.prevTop, c.prevRight, c.prevBottom);
  h.Add(c.leftColour, c.rightColour, c.rideCounter, c.slideSteps, c.holdTimer, c.slideTarget);
}
void FoldCapsuleKedama(StateHasher& h, const CapsuleKedama& k) {
  h.Add(k.left, k.top, k.right, k.bottom, k.vx, k.vy, k.prevVx, k.prevVy, k.animationCounter);
}

void FoldFrimla(StateHasher& h, const FrimlaBoss& b) {
  h.Add(b.left, b.top, b.right, b.bottom, b.facingRight, b.attackState, b.targetX, b.targetY);
  h.Add(b.startX, b.startY, b.brokeLeft, b.brokeRight, b.justBroke, b.vy, b.fightCounter, b.interval);
  h.Add(b.phase, b.defeatCounter);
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
  FoldAs<VistelBoss>(h, actor, FoldVistel);
  FoldAs<GatrunBoss>(h, actor, FoldGatrun);
  FoldAs<GourdleMini>(h, actor, FoldGourdleMini);
  FoldAs<BriselBoss>(h, actor, FoldBrisel);
  FoldAs<FrogThroat>(h, actor, FoldFrogThroat);
  FoldAs<MedrelBoss>(h, actor, FoldMedrel);
  FoldAs<MedrelBottle>(h, actor, FoldMedrelBottle);
  FoldAs<MedrelCapsule>(h, actor, FoldMedrelCapsule);
  FoldAs<CapsuleKedama>(h, actor, FoldCapsuleKedama);
  FoldAs<FrimlaBoss>(h, actor, FoldFrimla);
  FoldAs<QuentaBoss>(h, actor, FoldQuenta);
  FoldAs<HopsaBoss>(h, actor, FoldHopsa);
  FoldAs<PyrellArena>(h, actor, FoldPyrellArena);
  FoldAs<PyrellBoss>(h, actor, FoldPyrell);
  FoldAs<GourdleBoss>(h, actor, FoldGourdle);
  FoldAs<GourdleBody>(h, actor, FoldGourdleBody);
}
