#pragma once

#include "dialogs/OwnerDrawnCombo.h"
#include "framework/Colors.h"

#include <cstdint>

// The fill-pattern chooser: the 43 patterns in pattern order, each drawn as its label and a
// preview filled with the pattern in the chooser's two colours ("None" for pattern 0). The item
// index is the pattern.
class CGradientPatternCbo : public COwnerDrawnCombo
{
    Q_OBJECT

public:
    static constexpr int itemHeight = 20;

    explicit CGradientPatternCbo(QWidget* parent = nullptr);

    // The colours the previews are filled with, as the element would fill.
    void SetPreviewColors(ARGB fill, ARGB pattern);
    ARGB FillColor() const { return fillColor; }
    ARGB PatternColor() const { return patternColor; }

    // Saving, pattern becomes the selected item's pattern (-1 with no selection). Then, either way,
    // the item of that pattern is selected, or none when it is no pattern.
    void ExchangePattern(bool saving, std::int32_t& pattern);

    // An item as its label and the preview; with item -1 only its frame.
    void DrawItem(QPainter& painter, const QRect& rect, int item, bool selected) const override;

private:
    void AddPattern(const QString& label, std::int32_t pattern);

    ARGB fillColor = 0xFF000000;
    ARGB patternColor = 0xFF000000;
};
