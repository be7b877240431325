#pragma once

#include "framework/Point.h"

// Where the card's top-left corner lies in memory and in the view, in card units. Files,
// templates and previews hold card-relative coordinates.
inline constexpr Point CardOrigin{50, 50};
