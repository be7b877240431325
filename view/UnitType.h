#pragma once

#include <cstdint>

// The display unit of every dialog, the rulers and the status bar: 0 inches, 1 centimetres. The
// card view loads it from the settings; the options page and the new-card dialog change it.
extern std::uint8_t UnitType;

namespace DisplayUnit {

// Card units (hundredths of an inch) per displayed unit.
double Divisor();
// " inch" or " cm", as the status texts end.
const char* Word();

} // namespace DisplayUnit
