#pragma once

#include "elements/Element.h"

#include <memory>
#include <vector>

// Elements in drawing order, owned: the head is drawn first (the bottom of the z-order).
using ElementList = std::vector<std::unique_ptr<CElement>>;
