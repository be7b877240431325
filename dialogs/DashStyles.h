#pragma once

#include <cstdint>

class QComboBox;
class QWidget;

// The line styles the Line and Style pages offer, the item index being the stored dash style.
namespace DashStyles {

constexpr std::int32_t count = 5;

// A combo named "dashStyle" listing "Solid Line", "Dashed Line", "Dotted Line", "Dash Dot" and
// "Dash Dot Dot".
QComboBox* MakeCombo(QWidget* parent);
// Selects the dash style's item, or none for a value outside them.
void Show(QComboBox& combo, std::int32_t dashStyle);
// The selected dash style, or current when the selection is none of them.
std::int32_t Selected(const QComboBox& combo, std::int32_t current);

} // namespace DashStyles
