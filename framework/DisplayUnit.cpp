/*
 * Reads the global UnitType on every call, so a changed unit applies at once.
 */
#include "framework/DisplayUnit.h"

std::uint8_t UnitType = 0;

float DisplayUnit::PerInch()
{
    return PerInch(UnitType);
}

double DisplayUnit::Divisor()
{
    return UnitType == 0 ? 100.0 : 39.37008;
}

const char* DisplayUnit::Word()
{
    return UnitType == 0 ? " inch" : " cm";
}
