#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One entry of the pattern chooser: the stored pattern and the label it is listed under.
struct FillPatternLabel
{
    std::int32_t pattern = 0;
    std::string label;
};

// The 43 fill patterns in chooser order, which is pattern order: "00:" for none, then "01" to
// "42", each index in two digits.
const std::vector<FillPatternLabel>& FillPatternLabels();
