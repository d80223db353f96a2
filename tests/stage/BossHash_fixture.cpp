#include "tests/stage/BossHash.h"

#include "bosses/GatrunBoss.h"
#include "bosses/OviStageScene.h"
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

void FoldFlyingPlayer(StateHasher& h, const FlyingPlayer& p) {
  h.Add(p.box.left, p.box.top, p.box.right, p.box.bottom, p.height, p.width, p.motion, p.facing, p.crouching);
  h.Add(p.airState, p.vx, p.vy, p.jumpHold, p.brakeSoundOn, static_cast<bool>(p.savedInput), p.runStep);
  h.Add(p.pictures.run.at.Index(), p.pictures.spin.at.Index());
}

void FoldOvi(StateHasher& h, const OviBoss& b) {
  h.Add(b.box.left, b.box.top, b.box.right, b.box.bottom, b.state, b.hitsLeft, b.walkFrames, b.walkSpeed);
  h.Add(b.forward, b.windFlag, b.counter, b.frame, static_cast<bool>(b.random));
}

void FoldFlyingStage(StateHasher& h, const OviStageScene& s) {
  h.Add(s.state, s.frameCounter, s.missSubState, s.missWait, s.secondFrames, static_cast<bool>(s.missEffect));
  h.Add(static_cast<bool>(s.transition), s.transition ? s.transition->Count() : -1);
  h.Add(static_cast<bool>(s.script));
  if (s.script) h.Add(s.script->wait, s.script->ended, s.script->dead, s.script->file->Position());
  const MoonField& field = s.field;
  FoldFlyingPlayer(h, field.player);
  for (const MoonBoltPair& pair : field.pairs)
    for (const MoonBolt& bolt : pair.bolts) h.Add(bolt.column, bolt.row, bolt.heightStep, bolt.state, bolt.frame);
  FoldOvi(h, field.boss);
  h.Add(field.wind.size(), field.victory);
  for (const Handle<WindBullet>& gust : field.wind) {
    const WindBullet& w = *gust;
    h.Add(w.box.left, w.box.top, w.box.right, w.box.bottom, w.previousX, w.speed, w.topSpeed, w.forward);
    h.Add(w.life, w.dead);
  }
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

void AddBossSceneState(StateHasher& h, const EventScene& scene) {
  // One line per scene.
  if (const auto* flying = dynamic_cast<const OviStageScene*>(&scene)) FoldFlyingStage(h, *flying);
}
