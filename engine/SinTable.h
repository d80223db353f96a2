#pragma once
// The game's angle unit: 4096 to a full turn; 0 points along +x, 1024 along
// +y (up). One instance, gSinTable, holds the cosine table and a table-driven
// arctangent; every rotation and aimed shot reads them.
class SinTable {
 public:
  static constexpr int kTurn = 4096;

  SinTable();  // publishes itself in gSinTable
  SinTable(const SinTable&) = delete;
  SinTable& operator=(const SinTable&) = delete;
  ~SinTable();

  float Cos(int angle) const { return cosTable[angle & (kTurn - 1)]; }
  float Sin(int angle) const { return cosTable[(angle - 1024) & (kTurn - 1)]; }
  // The angle of the vector (x, y), 0 to 4095 (4096 just below the +x axis).
  int Atan2(float y, float x) const;

  float pi;
  float halfPi;
  float quarterPi;
  float cosTable[kTurn];
  // atanTable[2048 + 2048 s] = atan(s) in angle units for slopes s in [-1, 1].
  int atanTable[kTurn + 1];
  int atanMiddle = kTurn / 2;

 private:
  int AtanOfRatio(float ratio) const;
};

extern SinTable* gSinTable;
