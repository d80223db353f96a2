#pragma once
// The replay tab's columns and the texts of a replay's cells.
#include <array>
#include <cstdint>
#include <string>

#include "plugins/shared/PluginTypes.h"

class ReplayFile;

constexpr int kReplayColumnCount = 7;
extern const ColumnInfo kReplayColumns[kReplayColumnCount];

using ReplayCellTexts = std::array<std::string, kReplayColumnCount>;

// The unsigned decimal digits of value with '0' put in front until the text
// has width characters; width 0 pads nothing.
std::string FormatZeroPaddedUnsigned(std::uint32_t value, int width);

// Player name, date "YYYY/MM/DD", stage "area-column-row", score and special
// score of a loaded replay; the cells the viewer fills stay empty.
ReplayCellTexts CellTextsOf(const ReplayFile& replay);
