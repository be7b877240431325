/*
 * Builds the chooser's labels once, on the first request, and gives each caller a reference to
 * that same vector.
 */
#include "elements/FillPatternLabels.h"

#include "elements/FillShape.h"

namespace {

std::vector<FillPatternLabel> MakeLabels()
{
    std::vector<FillPatternLabel> labels;
    labels.reserve(FillPattern::Count);
    for (std::int32_t pattern = 0; pattern < FillPattern::Count; ++pattern) {
        // Tens and units are worked out separately, so 7 gives "07" and 42 gives "42".
        std::string label = {char('0' + pattern / 10), char('0' + pattern % 10)};
        if (pattern == FillPattern::None)
            label += ':';
        labels.push_back({pattern, label});
    }
    return labels;
}

} // namespace

const std::vector<FillPatternLabel>& FillPatternLabels()
{
    static const std::vector<FillPatternLabel> labels = MakeLabels();
    return labels;
}
