#pragma once

#include "dialogs/PropertyPage.h"
#include "framework/Colors.h"
#include "framework/LogFont.h"

#include <QStringList>

#include <cstdint>
#include <string>

class CColorButton;
class CPageComboBox;
class QCheckBox;
class QPushButton;

// The "Font" page of text elements: face, style and size, strikeout, underline and colour. The
// page keeps the font description the text is given; a size in points converts to and from the
// stored height at a fixed 96 dots per inch, so that what is stored does not depend on the
// screen (a size of 12 is a height of 16).
class CFontPage : public CPropertyPage
{
    Q_OBJECT

public:
    static constexpr int screenResolution = 96;
    static constexpr int largestSizeText = 32;
    static constexpr long long largestSize = 500;
    static constexpr long long smallestSize = 2;
    // What a size below the smallest becomes.
    static constexpr long long sizeBelowSmallest = 5;

    struct Values
    {
        std::int32_t strikeout = 0;
        std::int32_t underline = 0;
        std::string faceName; // cp1252
        std::string size;     // in points, as typed
        std::string style;    // "Regular", "Bold", "Italic" or "Bold Italic"
    };

    // Without a font the page starts from the desktop's font.
    CFontPage(CModelessPropSheet* sheet, const LOGFONT* font, ARGB textColor);

    // The page's font becomes the description (the desktop's font without one), and the page
    // values show it; a negative height shows by its magnitude.
    void SetLogFont(const LOGFONT* font);
    // The description of the page's current font.
    const LOGFONT& CurrentLogFont() const { return pageFont; }

    void SaveControls() override;

    // The desktop's font as a description.
    static LOGFONT DesktopLogFont();
    // The families the page offers: each name once, however its case differs, in sorted order.
    static QStringList FaceNames(const QStringList& families);

    Values values;
    ARGB textColor;

protected:
    void LoadControls() override;

private:
    // The page's font takes the controls' face, style, size and effects; then the page applies.
    void OnFontChanged();

    LOGFONT pageFont;
    // The size shown for the height loaded: a size left as it was keeps that height exactly.
    std::string loadedSize;
    std::int32_t loadedHeight = 0;
    CPageComboBox* faceCombo;
    CPageComboBox* styleCombo;
    CPageComboBox* sizeCombo;
    QCheckBox* strikeoutBox;
    QCheckBox* underlineBox;
    CColorButton* colorButton;
    QPushButton* applyButton;
};
