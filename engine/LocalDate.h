#pragma once
// Today's date in the host's local time zone.
#include <cstdint>

struct CalendarDate {
  std::uint16_t year;
  std::uint8_t month;  // 1-12
  std::uint8_t day;    // 1-31
};

CalendarDate LocalDate();
