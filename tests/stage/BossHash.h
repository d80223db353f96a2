#pragma once
// The play state of the bosses for the replay hash: each boss's phase,
// counters, attack state, hits left, box, speeds and own fields. Its random
// generator is folded with the stage's others and its conversation with the
// slot's scene (ReplayHarness_fixture.cpp).
#include "stage/Actor.h"
#include "stage/EventScene.h"
#include "tests/stage/StateHasher.h"

// Adds the boss's fields when the actor is a boss of the table in
// BossHash_fixture.cpp, and nothing for any other actor, so that the kept
// hashes of stages without a boss stay as they are. A new boss adds one
// line to that table and its own fold function.
void AddBossState(StateHasher& h, const Actor& actor);

// Adds the fields of a boss's own scene (the flying stage's, with its whole
// play field) when the slot's scene is one of the table in
// BossHash_fixture.cpp, and nothing for any other scene.
void AddBossSceneState(StateHasher& h, const EventScene& scene);
