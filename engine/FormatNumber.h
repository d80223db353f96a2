#pragma once
// Decimal numbers for on-screen text: scores, counts, times.
#include <string>

// The decimal digits of value ("0" for 0) with pad put in front until
// digits digits are reached; longer numbers are not cut. A negative value
// gets its '-' in front of zero padding and right before the digits
// otherwise ("-007", "  -7"); digits counts digits only.
std::string FormatNumber(int value, int digits, char pad);
