#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace NsLexaSDK {

// A stable bottom-up merge sort whose every access stays inside the range whatever the comparison
// returns, so it also serves orders that are not strict weak orders.
template <class T, class Less>
void MergeSort(std::vector<T>& items, Less less)
{
    const std::size_t count = items.size();
    std::vector<T> scratch(count);
    for (std::size_t width = 1; width < count; width *= 2) {
        for (std::size_t left = 0; left < count; left += 2 * width) {
            const std::size_t middle = std::min(left + width, count);
            const std::size_t right = std::min(left + 2 * width, count);
            std::size_t a = left;
            std::size_t b = middle;
            std::size_t out = left;
            while (a < middle && b < right) {
                scratch[out++] = less(items[b], items[a]) ? std::move(items[b++]) : std::move(items[a++]);
            }
            while (a < middle) {
                scratch[out++] = std::move(items[a++]);
            }
            while (b < right) {
                scratch[out++] = std::move(items[b++]);
            }
        }
        items.swap(scratch);
    }
}

} // namespace NsLexaSDK
