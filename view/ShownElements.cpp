#include "view/ShownElements.h"

#include "view/RepaintArea.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The positions of the longest strictly increasing run of values that may skip entries; negative
// values take no part.
std::vector<bool> LongestIncreasing(const std::vector<std::ptrdiff_t>& values)
{
    std::vector<std::size_t> tails;                          // position ending each length
    std::vector<std::ptrdiff_t> previous(values.size(), -1); // position before it in its run
    for (std::size_t at = 0; at < values.size(); ++at) {
        if (values[at] < 0)
            continue;
        const auto place =
            std::lower_bound(tails.begin(), tails.end(), values[at],
                             [&](std::size_t tail, std::ptrdiff_t value) { return values[tail] < value; });
        if (place != tails.begin())
            previous[at] = std::ptrdiff_t(*(place - 1));
        if (place == tails.end())
            tails.push_back(at);
        else
            *place = at;
    }
    std::vector<bool> kept(values.size(), false);
    for (std::ptrdiff_t at = tails.empty() ? -1 : std::ptrdiff_t(tails.back()); at >= 0;
         at = previous[std::size_t(at)])
        kept[std::size_t(at)] = true;
    return kept;
}

} // namespace

// A pixel shows the elements that touch it, drawn in order. An element that is kept has the same
// fingerprint before and after, and all kept elements keep their order among themselves; every
// other element, old or new, has its pixels drawn again. So a pixel left alone is touched by kept
// elements alone, the same ones in the same order, before and after.
QRegion CShownElements::Update(const std::vector<std::uint64_t>& fingerprints,
                               const std::function<QRect(std::size_t)>& pixelsOf)
{
    const std::size_t oldCount = shown.size();
    const std::size_t newCount = fingerprints.size();
    std::size_t prefix = 0;
    while (prefix < oldCount && prefix < newCount && shown[prefix].fingerprint == fingerprints[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < oldCount - prefix && suffix < newCount - prefix &&
           shown[oldCount - 1 - suffix].fingerprint == fingerprints[newCount - 1 - suffix])
        ++suffix;
    const std::size_t oldEnd = oldCount - suffix;
    const std::size_t newEnd = newCount - suffix;

    // Each new element in the middle takes the first old one of the same fingerprint not yet
    // taken, so that equal copies pair off in their order.
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> oldPlaces;
    for (std::size_t at = oldEnd; at-- > prefix;)
        oldPlaces[shown[at].fingerprint].push_back(at);
    std::vector<std::ptrdiff_t> matched(newEnd - prefix, -1);
    for (std::size_t at = prefix; at < newEnd; ++at) {
        const auto found = oldPlaces.find(fingerprints[at]);
        if (found != oldPlaces.end() && !found->second.empty()) {
            matched[at - prefix] = std::ptrdiff_t(found->second.back());
            found->second.pop_back();
        }
    }
    const std::vector<bool> kept = LongestIncreasing(matched);

    CRepaintArea changed;
    std::vector<bool> oldKept(oldEnd - prefix, false);
    std::vector<Entry> now(shown.begin(), shown.begin() + std::ptrdiff_t(prefix));
    now.reserve(newCount);
    for (std::size_t at = prefix; at < newEnd; ++at) {
        const std::size_t middle = at - prefix;
        if (kept[middle]) {
            oldKept[std::size_t(matched[middle]) - prefix] = true;
            now.push_back(shown[std::size_t(matched[middle])]);
        } else {
            now.push_back({fingerprints[at], pixelsOf(at)});
            changed.Add(now.back().pixels);
        }
    }
    for (std::size_t at = prefix; at < oldEnd; ++at)
        if (!oldKept[at - prefix])
            changed.Add(shown[at].pixels);
    now.insert(now.end(), shown.begin() + std::ptrdiff_t(oldEnd), shown.end());
    shown = std::move(now);
    return changed.Region();
}

std::size_t CShownElements::CountTouching(const QRect& pixels) const
{
    return std::size_t(std::count_if(shown.begin(), shown.end(), [&pixels](const Entry& entry) {
        return entry.pixels.intersects(pixels);
    }));
}
