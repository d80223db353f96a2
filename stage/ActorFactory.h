#pragma once
// The actor factory: a new actor for the object code of a map cell.
#include <cstdint>

class Actor;

// A new actor for the code, not yet placed, or null for the codes without a
// class (the player start, pipe exits and empty cells among them).
Actor* CreateActor(std::uint8_t code);
