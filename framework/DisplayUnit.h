#pragma once

#include <cstdint>

// The display unit of every dialog, the rulers and the status bar: 0 inches, 1 centimetres. The
// card view loads it from the settings; the options page and the new-card dialog change it.
extern std::uint8_t UnitType;

// The one conversion between inches and the display unit.
namespace DisplayUnit {

constexpr double centimetresPerInch = 2.54;

// Display units per inch in a unit (1 centimetres, else inches): 1, or 2.54 held as a float, the
// precision in which the dialogs and the rulers have always converted.
constexpr float PerInch(int unit)
{
    return unit == 1 ? static_cast<float>(centimetresPerInch) : 1.0f;
}
// The same in the unit shown now.
float PerInch();
// Card units (hundredths of an inch) per displayed unit, as the status texts divide: 100, or for
// centimetres 100 / 2.54 to seven digits.
double Divisor();
// " inch" or " cm", as the status texts end.
const char* Word();

} // namespace DisplayUnit
