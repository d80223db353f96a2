/*
 * Folds the play state of each boss, and of the flying stage's scene, into a StateHasher so that a
 * replay hash changes whenever any of that state differs. AddBossState tries every boss type in
 * turn through FoldAs, whose dynamic_cast lets only a matching actor reach that type's fold
 * function. Each fold function adds its fields in a fixed order, and that order is part of the
 * hash. An actor matching no type adds nothing. AddBossSceneState works the same way for scenes,
 * folding the flying stage's player, bolts, boss and wind gusts through the helpers further down.
 */
#include "tests/stage/BossHash.h"

#include "bosses/BriselBoss.h"
#include "bosses/CapsuleKedama.h"
#include "bosses/ChronelBoss.h"
#include "bosses/FrimlaBoss.h"
#include "bosses/FrogThroat.h"
#include "bosses/GatrunBoss.h"
#include "bosses/GhisaBoss.h"
#include "bosses/GourdleBody.h"
#include "bosses/GourdleBoss.h"
#include "bosses/GourdleMini.h"
#include "bosses/HopsaBoss.h"
#include "bosses/LaserKedama.h"
#include "bosses/LaserTurretKedama.h"
#include "bosses/MedrelBoss.h"
#include "bosses/MedrelCapsule.h"
#include "bosses/MondriBoss.h"
#include "bosses/OviStageScene.h"
#include "bosses/PyrellArena.h"
#include "bosses/PyrellBoss.h"
#include "bosses/QuentaBoss.h"
#include "bosses/SabrelBoss.h"
#include "bosses/SelunaiBoss.h"
#include "bosses/TarpoBoss.h"
#include "bosses/TrillevoBoss.h"
#include "bosses/VarnelBoss.h"
#include "bosses/VistelBoss.h"
#include "bosses/VulpaBoss.h"

namespace {

// The hash depends on the order of these Add calls as well as their values, so reordering or
// inserting a field changes every kept hash of a stage with this boss. The attack table is added
// one entry at a time, in its own order.
void FoldTarpo(StateHasher& h, const TarpoBoss& b) {
  h.Add(b.attackState, b.phase, b.phaseCounter, b.hitsLeft, b.left, b.top, b.right, b.bottom);
  h.Add(b.vx, b.vy, b.launchSpeed, b.gravity, b.rotation);
  for (int kind : b.attackTable) h.Add(kind);
}

// The box is followed by width and height, so a change in size shows even when left and top stay
// put.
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
  // The acid list's size goes in before its bullets, so lists that differ only in length still
  // hash apart.
  h.Add(b.attackState, b.side, b.phaseCounter, b.left, b.top, b.right, b.bottom, b.vx, b.vy);
  h.Add(b.animationCounter, b.throwCount, b.acidTimer, b.stunCounter, b.acid.size());
  // The cast lets ForEach hand out non-const bullets; the lambda only reads their fields.
  const_cast<BriselBoss&>(b).acid.ForEach(
      [&h](BriselAcidBullet& d) { h.Add(d.left, d.top, d.right, d.bottom, d.mode, d.vx, d.vy, d.spinAngle, d.dead); });
}

void FoldFrogThroat(StateHasher& h, const FrogThroat& t) {
  h.Add(t.left, t.top, t.right, t.bottom, t.reacting, t.frameCounter, t.hitsLeft, t.defeated, t.reactionCounter);
  // The two frame cursors are added by their current index.
  h.Add(t.idleFrame.Index(), t.struckFrame.Index());
}

// Medrel's fight: her, the bottle outside, her capsules and their kedamas.
void FoldMedrel(StateHasher& h, const MedrelBoss& b) {
  // Her two capsule colours and the throw column are folded alongside her box and phase.
  h.Add(b.left, b.top, b.right, b.bottom, b.side, b.attackState, b.phase, b.phaseCounter);
  h.Add(b.leftColour, b.rightColour, b.throwColumn);
}
void FoldMedrelBottle(StateHasher& h, const MedrelBottle& b) {
  h.Add(b.left, b.top, b.right, b.bottom, b.sceneStarted);
}
void FoldMedrelCapsule(StateHasher& h, const MedrelCapsule& c) {
  // The previous box is folded as well as the current one.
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
  // The fields shared by all the sisters come first; the arrays follow below, one sister at a
  // time.
  h.Add(b.phase, b.counter, b.angle, b.spin, b.maxSpin, b.hitSister, b.attackCounter, b.attacker);
  h.Add(b.crumbleCounter, b.crumbleStep, b.riderLift);
  // Each pass adds one sister's hits, timer, lift speed, lift box and body box, kSisters times, so
  // the arrays are interleaved rather than folded one after another.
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

void FoldVarnel(StateHasher& h, const VarnelBoss& b) {
  h.Add(b.moveState, b.hitsLeft, b.counter, b.animCounter, b.spinCounter, b.circleFrames, b.swoopTarget);
  h.Add(b.left, b.top, b.right, b.bottom);
}

// Her generator is her own, not the stage's: the next number a copy draws.
void FoldGhisa(StateHasher& h, const GhisaBoss& b) {
  h.Add(b.phase, b.hitState, b.counter, b.speedX, b.speedY, b.blush, b.watched, b.facingRight);
  // Whether the generator exists is folded first, so a boss without one still adds a fixed field.
  h.Add(b.hitsLeft, b.spawnCounter, b.left, b.top, b.right, b.bottom, static_cast<bool>(b.random));
  // Drawing from a copy leaves the boss's own generator where it was, so hashing never shifts the
  // numbers the fight draws next.
  if (b.random) h.Add(MersenneTwister(*b.random).Next());
}

void FoldVulpa(StateHasher& h, const VulpaBoss& b) {
  h.Add(b.phase, b.moveState, b.hitFlag, b.counter, b.animCounter, b.cloudFrame, b.speedX, b.speedY);
  h.Add(b.hitsLeft, b.holes.size(), b.left, b.top, b.right, b.bottom);
}

void FoldSabrel(StateHasher& h, const SabrelBoss& b) {
  h.Add(b.phase, b.moveState, b.facingRight, b.counter, b.ghostEase, b.fireCounter, b.speedX, b.speedY);
  h.Add(b.signSpeed, b.signOffset, b.tumbleAngle, b.hitsLeft, b.ghostClock, b.left, b.top, b.right, b.bottom);
  // The ghost is dereferenced without a check, so every SabrelBoss hashed here must have one.
  const HalfGhost& ghost = *b.ghost;
  h.Add(ghost.x, ghost.y, ghost.pulse, ghost.headSize, ghost.cursor);
  // Trail points are added in their stored order.
  for (const HalfGhost::TrailPoint& point : ghost.trail) h.Add(point.size, point.x, point.y);
}

void FoldFlyingPlayer(StateHasher& h, const FlyingPlayer& p) {
  h.Add(p.box.left, p.box.top, p.box.right, p.box.bottom, p.height, p.width, p.motion, p.facing, p.crouching);
  // The saved input counts only as present or absent.
  h.Add(p.airState, p.vx, p.vy, p.jumpHold, p.brakeSoundOn, static_cast<bool>(p.savedInput), p.runStep);
  // Only the run and spin picture cursors are folded, by index.
  h.Add(p.pictures.run.at.Index(), p.pictures.spin.at.Index());
}

void FoldOvi(StateHasher& h, const OviBoss& b) {
  h.Add(b.box.left, b.box.top, b.box.right, b.box.bottom, b.state, b.hitsLeft, b.walkFrames, b.walkSpeed);
  // Like Ghisa's, the generator is folded only by whether it exists; no number is drawn from it.
  h.Add(b.forward, b.windFlag, b.counter, b.frame, static_cast<bool>(b.random));
}

void FoldFlyingStage(StateHasher& h, const OviStageScene& s) {
  h.Add(s.state, s.frameCounter, s.missSubState, s.missWait, s.secondFrames, static_cast<bool>(s.missEffect));
  // With no transition, -1 takes the place of its count, so the number of fields added stays the
  // same either way.
  h.Add(static_cast<bool>(s.transition), s.transition ? s.transition->Count() : -1);
  h.Add(static_cast<bool>(s.script));
  // The script's wait, end and dead flags and its file position are folded only when a script
  // exists.
  if (s.script) h.Add(s.script->wait, s.script->ended, s.script->dead, s.script->file->Position());
  const MoonField& field = s.field;
  FoldFlyingPlayer(h, field.player);
  // Every bolt of every pair is folded, pair by pair.
  for (const MoonBoltPair& pair : field.pairs)
    for (const MoonBolt& bolt : pair.bolts) h.Add(bolt.column, bolt.row, bolt.heightStep, bolt.state, bolt.frame);
  FoldOvi(h, field.boss);
  // The gust count goes in before the gusts, as with Brisel's acid.
  h.Add(field.wind.size(), field.victory);
  for (const Handle<WindBullet>& gust : field.wind) {
    const WindBullet& w = *gust;
    h.Add(w.box.left, w.box.top, w.box.right, w.box.bottom, w.previousX, w.speed, w.topSpeed, w.forward);
    h.Add(w.life, w.dead);
  }
}

// The box shared by Trillevo and Mondri, folded first by both of them.
void FoldTallBox(StateHasher& h, const TallBoss& b) { h.Add(b.left, b.top, b.right, b.bottom); }

void FoldTrillevo(StateHasher& h, const TrillevoBoss& b) {
  FoldTallBox(h, b);
  h.Add(b.moveState, b.phase, b.counter, b.speedX, b.speedY, b.jumpKind, b.animCounter, b.walkCursor);
  h.Add(b.stompsLeft, b.shotsLeft);
  // A copy again, so the note colours the boss draws later are unchanged; one draw from it stands
  // in for the generator's state.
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

// Her rock and her chain too.
void FoldChronel(StateHasher& h, const ChronelBoss& b) {
  h.Add(b.attackState, b.phase, b.phaseCounter, b.animationCounter, b.frameIndex, b.left, b.top, b.right, b.bottom);
  h.Add(b.rockLeft, b.rockTop, b.rockRight, b.rockBottom, b.rockFallSpeed, b.swoopX, b.swoopBottom, b.dashX);
  // Each chain point adds its position and then its velocity, for all kPoints points.
  for (int i = 0; i < ChronelChain::kPoints; ++i) {
    const Vec2& p = b.chain.positions.points[i];
    const Vec2& v = b.chain.velocities.points[i];
    h.Add(p.x, p.y, v.x, v.y);
  }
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
  // For any other actor the cast yields null and nothing is added; a type derived from Boss
  // matches as well.
  if (const auto* boss = dynamic_cast<const Boss*>(&actor)) fold(h, *boss);
}

}  // namespace

// Every line runs for every actor, so an actor matching more than one listed type is folded once
// per match, in this order.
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
  FoldAs<VarnelBoss>(h, actor, FoldVarnel);
  FoldAs<GhisaBoss>(h, actor, FoldGhisa);
  FoldAs<VulpaBoss>(h, actor, FoldVulpa);
  FoldAs<SabrelBoss>(h, actor, FoldSabrel);
  FoldAs<TrillevoBoss>(h, actor, FoldTrillevo);
  FoldAs<MondriBoss>(h, actor, FoldMondri);
  FoldAs<SelunaiBoss>(h, actor, FoldSelunai);
  FoldAs<LaserTurretKedama>(h, actor, FoldLaserTurret);
  FoldAs<LaserKedama>(h, actor, FoldLaserKedama);
  FoldAs<ChronelBoss>(h, actor, FoldChronel);
  FoldAs<GourdleBoss>(h, actor, FoldGourdle);
  FoldAs<GourdleBody>(h, actor, FoldGourdleBody);
}

// Only the flying stage's scene is listed; any other scene adds nothing.
void AddBossSceneState(StateHasher& h, const EventScene& scene) {
  // One line per scene.
  if (const auto* flying = dynamic_cast<const OviStageScene*>(&scene)) FoldFlyingStage(h, *flying);
}
