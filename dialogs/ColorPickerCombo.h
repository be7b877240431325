#pragma once

#include "framework/Colors.h"

#include <QComboBox>

// A drop-down list of the ten named colours, each with its swatch, and "More..." for any other
// colour: choosing "More..." opens the system's colour dialog, whose colour becomes the entry's.
class CColorPickerCombo : public QComboBox
{
    Q_OBJECT

public:
    static constexpr int customItem = 10;
    static constexpr ARGB initialCustomColor = 0xFF6F6F6F;

    explicit CColorPickerCombo(QWidget* parent = nullptr);

    // The selected entry's colour, opaque; with nothing selected, the colour last chosen.
    ARGB GetSelectedColor() const;
    // The colour of the last selection the user made, opaque.
    ARGB CurrentColor() const { return currentColor; }

    // Saving, color becomes the selected colour. Then, either way, the named colour equal to color
    // in all four bytes is selected, or "More..." holding color.
    void ExchangeColor(bool saving, ARGB& color);

private:
    void AddColor(const QString& name, ARGB color);
    void SetItemColor(int index, COLORREF color);
    void OnSelectionChanged(int index);

    ARGB currentColor = 0xFF000000;
};
