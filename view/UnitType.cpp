/*
 * Holds the display unit; any value but 0 counts as centimetres.
 */
#include "view/UnitType.h"

std::uint8_t UnitType = 0;

double DisplayUnit::Divisor()
{
    // 100 / 2.54 = 39.37008.
    return UnitType == 0 ? 100.0 : 39.37008;
}

const char* DisplayUnit::Word()
{
    return UnitType == 0 ? " inch" : " cm";
}
