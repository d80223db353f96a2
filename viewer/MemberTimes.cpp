/*
 * Turns the time answers of an archiver DLL into "YYYY/MM/DD hh:mm:ss" texts. MemberTimeText tries
 * the exact and plain steps, then falls back to the DOS fields. DosTimeText checks those fields
 * against the calendar before formatting them with CalendarText.
 */
#include "viewer/MemberTimes.h"

#include <cstdio>
#include <ctime>

namespace {

bool IsLeapYear(unsigned year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

unsigned DaysInMonth(unsigned year, unsigned month) {
  static const unsigned kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::string MemberTimeText(const MemberTimeStep& exact, const MemberTimeStep& plain, std::uint16_t dosDate,
                           std::uint16_t dosTime) {
  // A step that answers with an empty text still decides; only nullopt moves on to the next step.
  for (const MemberTimeStep* step : {&exact, &plain}) {
    if (std::optional<std::string> text = (*step)()) return *text;
  }
  return DosTimeText(dosDate, dosTime);
}

std::string CalendarText(unsigned year, unsigned month, unsigned day, unsigned hour, unsigned minute, unsigned second) {
  char text[64];
  std::snprintf(text, sizeof text, "%04u/%02u/%02u %02u:%02u:%02u", year, month, day, hour, minute, second);
  return text;
}

std::string DosTimeText(std::uint16_t dosDate, std::uint16_t dosTime) {
  // The date holds year minus 1980 in bits 9-15, the month in bits 5-8 and the day in bits 0-4.
  // The time holds hours in bits 11-15, minutes in bits 5-10 and halved seconds in bits 0-4, so a
  // field of 29 means 58 seconds.
  unsigned year = 1980 + (dosDate >> 9);
  unsigned month = (dosDate >> 5) & 0x0F;
  unsigned day = dosDate & 0x1F;
  unsigned hour = dosTime >> 11;
  unsigned minute = (dosTime >> 5) & 0x3F;
  unsigned second = (dosTime & 0x1F) * 2;
  // Example: day 31 in month 4, or day 29 in February of a non-leap year, gives an empty text.
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59) {
    return std::string();
  }
  return CalendarText(year, month, day, hour, minute, second);
}

std::optional<std::string> SecondsTimeText(std::uint32_t seconds) {
  if (seconds == 0xFFFFFFFF) return std::nullopt;
  std::time_t time = static_cast<std::time_t>(seconds);
  const std::tm* local = std::localtime(&time);
  if (!local) return std::string();
  return CalendarText(static_cast<unsigned>(local->tm_year + 1900), static_cast<unsigned>(local->tm_mon + 1),
                      static_cast<unsigned>(local->tm_mday), static_cast<unsigned>(local->tm_hour),
                      static_cast<unsigned>(local->tm_min), static_cast<unsigned>(local->tm_sec));
}
