#pragma once
// The three time texts of an archive member ("YYYY/MM/DD hh:mm:ss" in local
// time, or empty). An archiver DLL may know a member's times exactly (a file
// time), as seconds since 1970, or only as the DOS date and time of its
// listing record; each kind of time is taken from the first of these that
// the DLL answers.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// One way of learning a time: nullopt when the DLL has no answer (the next
// way is tried), else the text, empty when the answer did not convert.
using MemberTimeStep = std::function<std::optional<std::string>()>;

// exact, then plain, then the DOS date and time; a step that answers decides.
std::string MemberTimeText(const MemberTimeStep& exact, const MemberTimeStep& plain, std::uint16_t dosDate,
                           std::uint16_t dosTime);

std::string CalendarText(unsigned year, unsigned month, unsigned day, unsigned hour, unsigned minute, unsigned second);
// A DOS date and time (local already); empty when they name no valid moment.
std::string DosTimeText(std::uint16_t dosDate, std::uint16_t dosTime);
// Seconds since 1970 as local time: nullopt for the "no time" answer
// 0xFFFFFFFF, empty when the C library cannot convert it.
std::optional<std::string> SecondsTimeText(std::uint32_t seconds);
