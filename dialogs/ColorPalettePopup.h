#pragma once

#include "framework/Colors.h"

#include <QFrame>

#include <vector>

class QToolButton;

// The palette that a colour button drops down: a "Default" entry, a grid of named colours and
// "More Colors..." for the system's colour dialog. Every entry is a button with the colour's name
// as its accessible name, so the palette can be used from the keyboard and by a screen reader.
class CColorPalettePopup : public QFrame
{
    Q_OBJECT

public:
    struct Swatch
    {
        COLORREF color;
        const char* name;
    };

    explicit CColorPalettePopup(QWidget* parent);

    // The palette's colours, row by row.
    static const std::vector<Swatch>& Swatches();
    // Opens below the anchor (above it where the screen ends), the current colour's entry focused.
    void Open(QWidget* anchor, COLORREF current);
    // The entry of a colour name, "Default" or "More Colors...", or null.
    QToolButton* Entry(const QString& name) const;

signals:
    void colorPicked(COLORREF color);
    void defaultPicked();
    void moreColorsPicked();

private:
    QToolButton* AddEntry(const QString& name);
};
