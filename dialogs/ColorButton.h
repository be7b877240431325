#pragma once

#include "framework/Colors.h"

#include <QToolButton>

class CColorPalettePopup;

// A colour button of the property pages and the shadow dialog: its caption, a swatch of the
// selected colour and a drop-down arrow. A click drops down the palette; picking an entry (a
// colour, the default entry, or a colour from the system's colour dialog under "More Colors...")
// shows the colour and emits colorChangedFinally once, with the button's cookie.
class CColorButton : public QToolButton
{
    Q_OBJECT

public:
    // The colour that stands for "no colour": a button without a default colour reports it for
    // its default entry.
    static constexpr COLORREF noColor = 0xFFFFFFFF;

    CColorButton(const QString& caption, QWidget* parent = nullptr);

    void SetColor(COLORREF color);
    COLORREF Color() const { return color; }
    // The colour of the default entry (noColor: none) and the number every notification carries.
    void SetDefaultColor(COLORREF color) { defaultColor = color; }
    COLORREF DefaultColor() const { return defaultColor; }
    void SetCookie(int value) { cookie = value; }
    int Cookie() const { return cookie; }

    // The palette, created when the button first drops it down; null before.
    CColorPalettePopup* Palette() const { return popup; }

    QSize sizeHint() const override;

signals:
    void colorChangedFinally(COLORREF color, int cookie);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DropDown();
    void Pick(COLORREF picked);
    void PickFromColorDialog();

    COLORREF color = 0;
    COLORREF defaultColor = noColor;
    int cookie = 0;
    CColorPalettePopup* popup = nullptr;
};
