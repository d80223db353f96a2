/*
 * Folds the state of one actor into a 64-bit number, so that two replays can be compared field by
 * field. Fold runs FNV-1a over the raw bytes of each value, in the order the values are added.
 * KedamaStateHash returns 0 unless the actor is a Kedama. Otherwise it hashes the shared box and
 * speeds, then adds the fields of every listed subclass the actor casts to. SpecialActorHash works
 * the same way, starting from an empty fold, so the order of each Add call is part of the result.
 */
#include "tests/stage/KedamaHash.h"

#include <cstring>
#include <type_traits>

#include "actors/BlueKedama.h"
#include "actors/ChainedKedama.h"
#include "actors/CyanKedama.h"
#include "actors/DropKedama.h"
#include "actors/GreenKedama.h"
#include "actors/KedamaTrain.h"
#include "actors/KnifeEnemy.h"
#include "actors/MagentaKedama.h"
#include "actors/MoonKedama.h"
#include "actors/OrangeKedama.h"
#include "actors/RedKedama.h"
#include "actors/ShooterKedama.h"
#include "actors/ShyKedama.h"
#include "actors/WhiteKedama.h"
#include "actors/YellowKedama.h"
#include "bosses/DuskelSceneTrigger.h"
#include "bosses/SceneTrigger.h"

namespace {

// FNV-1a over the bytes of each value.
class Fold {
 public:
  // The fold expression calls AddOne left to right, so Add(a, b) and Add(b, a) give different
  // hashes.
  template <class... Values> void Add(const Values&... values) { (AddOne(values), ...); }
  std::uint64_t Value() const { return hash_; }

 private:
  template <class T> void AddOne(const T& value) {
    // Only plain numbers pass, so compound members such as the chain points must be added one
    // component at a time.
    static_assert(std::is_arithmetic<T>::value, "plain values only");
    unsigned char bytes[sizeof(T)];
    // The object representation is hashed as it lies in memory, so for floats +0.0 and -0.0 give
    // different hashes.
    std::memcpy(bytes, &value, sizeof(T));
    // One FNV-1a step: XOR in the byte, then multiply by the 64-bit FNV prime, wrapping modulo
    // 2^64.
    for (unsigned char byte : bytes) hash_ = (hash_ ^ byte) * 0x100000001B3ull;
  }
  // This is the FNV offset basis; a fold that gets no values returns it unchanged.
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

}  // namespace

std::uint64_t KedamaStateHash(const Actor& actor) {
  const auto* kedama = dynamic_cast<const Kedama*>(&actor);
  if (kedama == nullptr) return 0;
  Fold f;
  f.Add(kedama->left, kedama->top, kedama->right, kedama->bottom, kedama->width, kedama->height, kedama->vx,
        kedama->vy);
  // These tests are separate ifs, not else-ifs, so a class that derives from several listed types
  // adds each group, in this order.
  if (const auto* red = dynamic_cast<const RedKedama*>(kedama)) f.Add(red->leaping, red->wait, red->variant);
  if (const auto* magenta = dynamic_cast<const MagentaKedama*>(kedama))
    f.Add(magenta->mode, magenta->facing, magenta->hitPoints, magenta->frameCounter, magenta->timer);
  if (const auto* blue = dynamic_cast<const BlueKedama*>(kedama))
    f.Add(blue->form, blue->prevVx, blue->frameCounter, blue->stomped);
  if (const auto* yellow = dynamic_cast<const YellowKedama*>(kedama))
    f.Add(yellow->mode, yellow->timer, yellow->frameCounter, yellow->stomped);
  if (const auto* orange = dynamic_cast<const OrangeKedama*>(kedama))
    f.Add(orange->mode, orange->frameCounter, orange->walkFrame.Index(), orange->cloudFrame.Index(),
          orange->shadowMark);
  if (const auto* drop = dynamic_cast<const DropKedama*>(kedama)) f.Add(drop->mode, drop->counter);
  if (const auto* green = dynamic_cast<const GreenKedama*>(kedama)) {
    f.Add(green->mode, green->swayPhase, green->life, green->leapTimer, green->leapInterval, green->shotTimer);
    f.Add(green->frameCounter, green->leapBase, green->stomped);
  }
  if (const auto* shooter = dynamic_cast<const ShooterKedama*>(kedama))
    f.Add(shooter->phase, shooter->ceiling, shooter->counter, shooter->spawned);
  // Cyan fields are checked only inside this branch, so they are added after the CarriableKedama
  // fields and only when that cast also succeeds.
  if (const auto* carriable = dynamic_cast<const CarriableKedama*>(kedama)) {
    f.Add(carriable->mode, carriable->prevVx, carriable->frameCounter, carriable->stunCounter, carriable->spawned);
    if (const auto* cyan = dynamic_cast<const CyanKedama*>(kedama)) f.Add(cyan->angle, cyan->startAngle, cyan->variant);
  }
  return f.Value();
}

std::uint64_t SpecialActorHash(const Actor& actor) {
  Fold f;
  if (const auto* knife = dynamic_cast<const KnifeEnemy*>(&actor)) {
    f.Add(knife->left, knife->top, knife->right, knife->bottom, knife->width, knife->height, knife->stunned);
    f.Add(knife->step, knife->fightState, knife->frameCounter, knife->switchTime, knife->stunCounter, knife->vx);
    f.Add(knife->vy, knife->phase, knife->hitsLeft);
  }
  if (const auto* chained = dynamic_cast<const ChainedKedama*>(&actor)) {
    f.Add(chained->mode, chained->postX, chained->postY, chained->frameCounter, chained->modeCounter);
    f.Add(chained->lifeCounter, chained->facingRight, chained->lungeTargetX, chained->lungeTargetY);
    f.Add(chained->lungeStartX, chained->lungeStartY);
    // For each point, the position and then the velocity go in as four floats; the chain must be
    // set.
    for (int i = 0; i < Polyline5::kPoints; ++i) {
      const Vec2& p = chained->chain->positions.points[i];
      const Vec2& v = chained->chain->velocities.points[i];
      f.Add(p.x, p.y, v.x, v.y);
    }
  }
  if (const auto* train = dynamic_cast<const KedamaTrain*>(&actor)) {
    f.Add(train->cursor, train->mode, train->frameCounter, train->animationCounter);
    // All kHistory slots are hashed, whatever the cursor is, so slots not yet written count too.
    for (int i = 0; i < KedamaTrain::kHistory; ++i)
      f.Add(train->historyLeft[i], train->historyTop[i], train->historyRight[i], train->historyBottom[i]);
  }
  if (const auto* moon = dynamic_cast<const MoonKedama*>(&actor)) {
    f.Add(moon->alive, moon->orbitX, moon->orbitY, moon->dx, moon->dy, moon->angle, moon->moonX, moon->moonY);
    f.Add(moon->clockwise, moon->frameCounter, moon->moonBuilt);
  }
  if (const auto* shy = dynamic_cast<const ShyKedama*>(&actor))
    f.Add(shy->prevVx, shy->prevVy, shy->appearance, shy->hiding, shy->frameCounter, shy->frame.Index());
  if (const auto* trigger = dynamic_cast<const SceneTrigger*>(&actor))
    f.Add(trigger->left, trigger->top, trigger->right, trigger->bottom);
  if (const auto* duskel = dynamic_cast<const DuskelSceneTrigger*>(&actor))
    f.Add(duskel->left, duskel->top, duskel->right, duskel->bottom, duskel->width, duskel->height);
  // An actor that matches no cast gets the offset basis 0xCBF29CE484222325.
  return f.Value();
}
