/*
 * Holds the replay tab's column table and turns a loaded replay into the texts of the cells the
 * plug-in fills.
 */
#include "plugins/replay/ReplayColumns.h"

#include "frontend/ReplayFile.h"

// Columns 0 and 6 (FileName and WriteTime) are filled by the viewer; the rest take their texts
// from CellTextsOf.
const ColumnInfo kReplayColumns[kReplayColumnCount] = {
    {"ファイル名", 0, 0, FileName}, {"プレイヤー名", 0, 0, kPluginCell}, {"プレイ年月日", 0, 0, kPluginCell},
    {"エリア", 0, 0, kPluginCell},  {"スコア", 1, 1, kPluginCell},       {"スペシャルスコア", 1, 1, kPluginCell},
    {"更新日時", 0, 0, WriteTime},
};

std::string FormatZeroPaddedUnsigned(std::uint32_t value, int width) {
  std::string digits = std::to_string(value);
  // Padding only lengthens: 7 at width 2 gives "07", while 2024 at width 2 stays "2024".
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

ReplayCellTexts CellTextsOf(const ReplayFile& replay) {
  ReplayCellTexts cells;
  cells[1] = replay.playerName;
  cells[2] = FormatZeroPaddedUnsigned(replay.year, 4) + "/" + FormatZeroPaddedUnsigned(replay.month, 2) + "/" +
             FormatZeroPaddedUnsigned(replay.day, 2);
  // Width 0 leaves each number as it is, for example "3-12-5".
  cells[3] = FormatZeroPaddedUnsigned(replay.area, 0) + "-" + FormatZeroPaddedUnsigned(replay.column, 0) + "-" +
             FormatZeroPaddedUnsigned(replay.row, 0);
  cells[4] = FormatZeroPaddedUnsigned(replay.score, 0);
  cells[5] = FormatZeroPaddedUnsigned(replay.specialScore, 0);
  return cells;
}
