#pragma once
// The actor factory: how the stage makes the things whose kinds the layers
// above it define. The stage keeps the makers and asks them (a new actor for
// the object code of a map cell, a power block's prize, the blackout scene
// of the dark form); RegisterActorKinds (bosses/ActorKinds.h), the one place
// that knows every kind, fills them in. Whoever builds the game (the
// program, the tests' stage fixtures) calls it before the first stage loads.
#include <array>
#include <cstdint>

#include "engine/Controller.h"
#include "engine/Handle.h"

class Actor;
class EventScene;

class ActorFactory {
 public:
  // A new actor for the code, not yet placed.
  using ActorMaker = Actor* (*)(std::uint8_t code);
  // Releases the prize of a power block of that kind (1 broom, 2 orb, 3 meat,
  // 4 white kedama, 5 meat in the dark form only) from its cell.
  using PrizeRelease = void (*)(int kind, int column, int row);
  // The scene that takes the player into (flag 1) or out of (flag 0) the
  // dark form.
  using BlackoutMaker = EventScene* (*)(const Handle<Controller>& input, std::uint8_t flag);

  // Null for the codes without a class (the player start, pipe exits and
  // empty cells among them).
  std::array<ActorMaker, 256> actorMakers{};
  PrizeRelease releasePrize = nullptr;
  BlackoutMaker makeBlackout = nullptr;
};

// The running game's factory.
extern ActorFactory gActorFactory;

// A new actor for the code, not yet placed, or null for the codes without a
// class.
Actor* CreateActor(std::uint8_t code);
