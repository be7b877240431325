#pragma once

#include <cstdint>

class QComboBox;

// The line styles the Line and Style pages offer, the item index being the stored dash style.
namespace DashStyles {

constexpr std::int32_t count = 5;

// Adds "Solid Line", "Dashed Line", "Dotted Line", "Dash Dot" and "Dash Dot Dot".
void Fill(QComboBox& combo);
// The selected dash style, or current when the selection is none of them.
std::int32_t Selected(const QComboBox& combo, std::int32_t current);

} // namespace DashStyles
