#pragma once

#include "dialogs/ColorChooser.h"
#include "dialogs/OwnerDrawnCombo.h"
#include "framework/Colors.h"

// A drop-down list of the ten named colours, each drawn as its swatch and its name, and "More..."
// for any other colour: choosing "More..." opens the system's colour dialog, whose colour becomes
// the entry's. The options page reaches it as its colour chooser.
class CColorPickerCombo : public COwnerDrawnCombo, public IColorChooser
{
    Q_OBJECT

public:
    static constexpr int customItem = 10;
    static constexpr ARGB initialCustomColor = 0xFF6F6F6F;
    static constexpr int itemHeight = 18;

    explicit CColorPickerCombo(QWidget* parent = nullptr);

    // The selected entry's colour, opaque; with nothing selected, the colour last chosen.
    ARGB GetSelectedColor() const;
    // The colour of the last selection the user made, opaque.
    ARGB CurrentColor() const { return currentColor; }

    // Saving, color becomes the selected colour. Then, either way, the named colour equal to color
    // in all four bytes is selected, or "More..." holding color.
    void ExchangeColor(bool saving, ARGB& color);

    QWidget& Control() override { return *this; }
    void LoadColor(ARGB color) override { ExchangeColor(false, color); }
    ARGB SelectedColor() const override { return GetSelectedColor(); }

    // An item as a swatch a third of its width and its name after it, inside a frame in the
    // highlight colour while it is selected; with item -1 only the frame.
    void DrawItem(QPainter& painter, const QRect& rect, int item, bool selected) const override;

private:
    void AddColor(const QString& name, ARGB color);
    void SetItemColor(int index, COLORREF color);
    void OnSelectionChanged(int index);

    ARGB currentColor = 0xFF000000;
};
