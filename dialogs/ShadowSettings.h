#pragma once

#include "elements/ShadowParams.h"

#include <cstdint>

// The record of the shadow dialog, run through ModalDialog<ShadowSettings>: the shadow it opens
// with and, after OK, the shadow chosen and whether it is for every object.
struct ShadowSettings
{
    ShadowParams params;
    std::int32_t applyToAll = 0;
};
