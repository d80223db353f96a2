/*
 * Actor factory setup. A 256-entry table, built at compile time by BuildTable, maps each map byte
 * to a maker for its actor. RegisterActorKinds installs it together with the power-block prize
 * release and the blackout scene maker. Codes not set stay value-initialized.
 */
#include "bosses/ActorKinds.h"

#include <array>

#include "actors/BlueKedama.h"
#include "actors/ChainedKedama.h"
#include "actors/CyanKedama.h"
#include "actors/DropKedama.h"
#include "actors/FallingLift.h"
#include "actors/GoalFigure.h"
#include "actors/GreenKedama.h"
#include "actors/KedamaTrain.h"
#include "actors/KnifeEnemy.h"
#include "actors/MagentaKedama.h"
#include "actors/MidpointFlag.h"
#include "actors/MoonKedama.h"
#include "actors/MovingLift.h"
#include "actors/OrangeKedama.h"
#include "actors/PowerBlockPrize.h"
#include "actors/RedKedama.h"
#include "actors/ShooterKedama.h"
#include "actors/ShyKedama.h"
#include "actors/StarItem.h"
#include "actors/WhiteKedama.h"
#include "actors/YellowKedama.h"
#include "bosses/BlackoutScene.h"
#include "bosses/BriselBoss.h"
#include "bosses/ChronelBoss.h"
#include "bosses/DuskelSceneTrigger.h"
#include "bosses/FrimlaBoss.h"
#include "bosses/FrogThroat.h"
#include "bosses/GatrunBoss.h"
#include "bosses/GhisaBoss.h"
#include "bosses/GourdleBoss.h"
#include "bosses/GourdleMini.h"
#include "bosses/HopsaBoss.h"
#include "bosses/MedrelBoss.h"
#include "bosses/MondriBoss.h"
#include "bosses/OviStageTrigger.h"
#include "bosses/PyrellArena.h"
#include "bosses/QuentaBoss.h"
#include "bosses/SabrelBoss.h"
#include "bosses/SceneTrigger.h"
#include "bosses/SelunaiBoss.h"
#include "bosses/TarpoBoss.h"
#include "bosses/TrillevoBoss.h"
#include "bosses/VarnelBoss.h"
#include "bosses/VistelBoss.h"
#include "bosses/VulpaBoss.h"
#include "stage/ActorFactory.h"
#include "stage/PipeEntrance.h"

namespace {

using Maker = ActorFactory::ActorMaker;

// The code is ignored and the template's integers go to the constructor: Make<ShooterKedama, 1, 0>
// builds ShooterKedama(1, 0), a ceiling shooter that is not spawned.
template <class T, int... arguments> Actor* Make(std::uint8_t) { return new T(arguments...); }

// Codes h x 16 + l, h 0 to 3, l 8 to 15: l from 12 on enters upward.
Actor* MakePipeEntrance(std::uint8_t code) {
  const int high = code >> 4;
  const int low = code & 15;
  // Code 45 gives high 2 and low 13: it enters upward, and its second argument is (13 & 3) × 4 + 2
  // + 1 = 7. Values run 1 to 16, and low l and l + 4 share one, differing only in direction.
  return new PipeEntrance(low >= 12 ? 1 : 0, (low & 3) * 4 + high + 1);
}

// Runs of eight codes from 144, 160, 176 (angles 0 and 2048) and 208, 224,
// 240 (angles 3072 and 1024), speeds 3, 2, 1; within each half of a run the
// modes 1, 2, 0, 0 with the last speed negated.
Actor* MakeMovingLift(std::uint8_t code) {
  const int high = code >> 4;
  const int low = code & 15;
  const bool lowRuns = high <= 11;
  // Code 165 gives high 10 and low 5: a low run, speed 3 − (10 − 9) = 2, angle 2048 since low ≥ 4,
  // and mode kModes[1] = 2.
  const int speed = 3 - (high - (lowRuns ? 9 : 13));
  const int angle = low < 4 ? (lowRuns ? 0 : 3072) : (lowRuns ? 2048 : 1024);
  static const int kModes[4] = {1, 2, 0, 0};
  // Only index 3 of each half negates the speed.
  return new MovingLift(angle, (low & 3) == 3 ? -speed : speed, kModes[low & 3]);
}

constexpr std::array<Maker, 256> BuildTable() {
  std::array<Maker, 256> table{};
  for (int high = 0; high < 4; ++high)
    for (int low = 8; low < 16; ++low) table[high * 16 + low] = MakePipeEntrance;
  for (int run : {144, 160, 176, 208, 224, 240})
    for (int i = 0; i < 8; ++i) table[run + i] = MakeMovingLift;
  // None of these single codes falls in a run above, and none repeats, so no maker is overwritten.
  table[1] = Make<WhiteKedama>;
  table[2] = Make<MoonKedama, 0>;
  table[3] = Make<RedKedama, 0>;
  table[6] = Make<FallingLift>;
  table[17] = Make<DropKedama>;
  table[18] = Make<MoonKedama, 1>;
  table[19] = Make<RedKedama, 1>;
  table[32] = Make<MidpointFlag>;
  table[33] = Make<CyanKedama, 1, 0, 0>;
  // Code 34 makes a floor shooter and 50 a ceiling one, both with spawned 0, so they return after
  // a reset.
  table[34] = Make<ShooterKedama, 0, 0>;
  table[35] = Make<ChainedKedama>;
  table[48] = Make<GoalFigure, 1>;
  table[49] = Make<CyanKedama, 0, 0, 0>;
  table[50] = Make<ShooterKedama, 1, 0>;
  table[64] = Make<GoalFigure, 0>;
  table[65] = Make<CyanKedama, 2, 0, 0>;
  table[66] = Make<BlueKedama>;
  table[81] = Make<YellowKedama>;
  table[82] = Make<OrangeKedama>;
  table[97] = Make<MagentaKedama>;
  table[98] = Make<GreenKedama>;
  table[112] = Make<StarItem>;
  table[113] = Make<ShyKedama>;
  table[114] = Make<KedamaTrain>;
  table[136] = Make<FrimlaBoss>;
  table[137] = Make<VistelBoss>;
  table[138] = Make<KnifeEnemy>;
  table[140] = Make<GourdleBoss>;
  table[152] = Make<BriselBoss>;
  table[153] = Make<GhisaBoss>;
  table[154] = Make<SelunaiBoss>;
  table[156] = Make<GourdleMini, 0>;
  table[168] = Make<FrogThroat>;
  table[169] = Make<MondriBoss>;
  table[170] = Make<TarpoBoss>;
  table[184] = Make<BriselSceneTrigger>;
  table[185] = Make<GatrunBoss>;
  table[186] = Make<VulpaBoss>;
  table[201] = Make<ChronelBoss>;
  table[202] = Make<HopsaBoss>;
  table[216] = Make<OviStageTrigger>;
  table[217] = Make<VarnelBoss>;
  table[218] = Make<MedrelBoss>;
  table[232] = Make<PyrellArena>;
  table[233] = Make<SabrelBoss>;
  table[234] = Make<MedrelBottle>;
  table[248] = Make<TrillevoBoss>;
  table[249] = Make<QuentaBoss>;
  table[250] = Make<SelunaiSceneTrigger>;
  table[255] = Make<DuskelSceneTrigger>;
  return table;
}

// The table is built once at compile time, and every registered factory receives the same table.
constexpr std::array<Maker, 256> kMakers = BuildTable();

EventScene* MakeBlackout(const Handle<Controller>& input, std::uint8_t flag) { return new BlackoutScene(input, flag); }

}  // namespace

void RegisterActorKinds(ActorFactory& factory) {
  // This replaces the factory's makers with the table; the next two lines set the other two hooks
  // in the same call.
  factory.actorMakers = kMakers;
  factory.releasePrize = ReleasePowerBlockPrize;
  factory.makeBlackout = MakeBlackout;
}
