/*
 * Today's local date, converting tm's years since 1900 and zero-based month into calendar numbers.
 */
#include "engine/LocalDate.h"

#include <ctime>

CalendarDate LocalDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {static_cast<std::uint16_t>(local.tm_year + 1900), static_cast<std::uint8_t>(local.tm_mon + 1),
          static_cast<std::uint8_t>(local.tm_mday)};
}
