/*
 * Tests SinTable, whose angles count 4096 to a full turn (1024 a quarter turn). Atan2 turns a y, x
 * pair into such an angle through atanTable, and Sin and Cos read cosTable. A constructed table
 * registers itself in gSinTable and clears it again on destruction. The exact entries are pinned,
 * because game motion depends on them bit for bit.
 */
#include "engine/SinTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

TEST(SinTable, Atan2GivesTheGameAngles) {
  SinTable table;
  struct Case {
    float y, x;
    int angle;
  };
  const Case
      cases[] =
          {
              {0, 1, 0},     {1, 0, 1024},  {1, 1, 512},        {0, -1, 2048}, {-1, -1, 2560},
              {-1, 0, 3072}, {-1, 1, 3584}, {0, 0, 2048},       {1, 2, 302},   {-1, -2, 2350},
              {2, -1, 1326}, {-2, 1, 3374}, {-1e-30f, 1, 4096},  // just below +x: 4096, angle 0 once masked
          };
  // At the origin (0, 0) the result is 2048. A y just below zero with positive x gives 4096 rather
  // than 0, so callers must mask the result to stay inside a turn.
  for (const Case& c : cases) EXPECT_EQ(table.Atan2(c.y, c.x), c.angle) << "y " << c.y << " x " << c.x;
}

TEST(SinTable, Atan2StaysInsideTheTableForNonFiniteInput) {
  SinTable table;
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Infinities, NaN, the largest floats and a denormal are combined in every pairing. None may
  // push the index outside 0..4096.
  const float values[] = {0.0f, 1.0f, -1.0f, inf, -inf, nan, 3e38f, -3e38f, 1e-45f};
  for (float y : values)
    for (float x : values) {
      int angle = table.Atan2(y, x);
      EXPECT_TRUE(angle >= 0 && angle <= 4096) << "y " << y << " x " << x << " gave " << angle;
    }
}

TEST(SinTable, TablesAreBitExact) {
  SinTable table;
  EXPECT_EQ(gSinTable, &table);
  // atanTable has 4097 entries running from -512 to 512, an eighth of a turn either way. Entry i
  // stands for the ratio (i - 2048) / 2048, so entry 1024 is -atan(0.5), which is 0.4636 radians,
  // times 4096 / 2π, or about -302.
  EXPECT_EQ(table.atanTable[0], -512);
  EXPECT_EQ(table.atanTable[1], -511);
  EXPECT_EQ(table.atanTable[1024], -302);
  EXPECT_EQ(table.atanTable[2048], 0);
  EXPECT_EQ(table.atanTable[3072], 302);
  EXPECT_EQ(table.atanTable[4095], 511);
  EXPECT_EQ(table.atanTable[4096], 512);
  long long weighted = 0;
  for (int i = 0; i <= 4096; ++i) weighted += static_cast<long long>(i) * table.atanTable[i];
  // Weighting each entry by its index makes any changed or shifted entry alter the sum.
  EXPECT_EQ(weighted, 1559655966LL);

  // The constants are the float roundings of π/4 and π, compared exactly.
  EXPECT_EQ(table.quarterPi, 0.785398185253143310546875f);
  EXPECT_EQ(table.pi, 3.1415927410125732421875f);
  EXPECT_EQ(table.cosTable[0], 1.0f);
  EXPECT_EQ(table.cosTable[2048], -1.0f);
  EXPECT_EQ(table.Sin(1024), 1.0f);
  EXPECT_LT(std::fabs(table.cosTable[1024]), 1e-7f);
  // Cos takes its angle modulo 4096, so 4096 + 7 reads entry 7.
  EXPECT_EQ(table.Cos(4096 + 7), table.cosTable[7]);
  // FNV-1a over the bit patterns of the whole cosine table.
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (float value : table.cosTable) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    hash = (hash ^ bits) * 0x100000001b3ull;
  }
  EXPECT_EQ(hash, 0xab6b9437d901ad8full);
}

TEST(SinTable, ClearsTheGlobalWhenDestroyed) {
  { SinTable table; }
  // The destructor must reset the global pointer, so no dangling table is left behind.
  EXPECT_EQ(gSinTable, nullptr);
}

}  // namespace
