#pragma once
// Every kind the stage makes without knowing it: the actor of each map
// object code (enemies, lifts, items, triggers and bosses), the power
// blocks' prizes and the blackout scene.
class ActorFactory;

// Fills the factory in (the game's own is gActorFactory). Call it before the
// first stage loads; calling it again changes nothing.
void RegisterActorKinds(ActorFactory& factory);
