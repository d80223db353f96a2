/*
 * Today's local date from GetLocalTime, whose fields are already calendar numbers.
 */
#include "engine/LocalDate.h"

#include <windows.h>

CalendarDate LocalDate() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {static_cast<std::uint16_t>(now.wYear), static_cast<std::uint8_t>(now.wMonth),
          static_cast<std::uint8_t>(now.wDay)};
}
