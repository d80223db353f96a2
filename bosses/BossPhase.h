#pragma once
// The phase machine that every boss runs in its update slot. Each update
// first raises the phase frame counter (RaisePhaseCounter), then acts by
// phase: the start makes the conversation (BossSetUp.h), the set-up stores
// the restart point and makes the random generator, the fight runs the
// boss's own attack states until no hits are left (EndFight, BossDefeat.h),
// and the defeat plays its motion and hands the stage to the course clear
// (HandOverToCourseClear). A boss may take two of these steps in one update
// or name its phases otherwise; the helpers do not care.

enum BossPhase : int {
  kBossStart = 0,
  kBossSetUp = 1,
  kBossFight = 2,
  kBossDefeat = 3,
};

// The first act of every boss update. Every timer of a boss counts on this
// counter, which the boss sets to 0 at each change of phase or attack.
inline void RaisePhaseCounter(unsigned int& counter) { ++counter; }
