/*
 * Owns the running game's factory and makes actors from its maker table. A byte code always
 * indexes one of the table's 256 entries.
 */
#include "stage/ActorFactory.h"

ActorFactory gActorFactory;

Actor* CreateActor(std::uint8_t code) {
  const ActorFactory::ActorMaker make = gActorFactory.actorMakers[code];
  return make != nullptr ? make(code) : nullptr;
}
