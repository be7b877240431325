/*
 * Fills a combo box with the named colours in table order plus a last entry whose colour can
 * change. Each entry's colour is kept as item data, which SelectedColor reads back, so the swatch
 * is only for display. LoadColor selects by table index, so rows and table must stay in step.
 */
#include "dialogs/NamedColorCombo.h"

#include "document/NamedColors.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr ARGB initialMoreColor = 0xFF6F6F6F;

QColor Opaque(ARGB color)
{
    return QColor::fromRgb(ArgbRed(color), ArgbGreen(color), ArgbBlue(color));
}

} // namespace

IColorChooser& IColorChooser::Create(QWidget& parent)
{
    return *new CNamedColorCombo(&parent);
}

CNamedColorCombo::CNamedColorCombo(QWidget* parent)
    : QComboBox(parent)
{
    for (const NamedColor& named : NamedColors) {
        addItem(QString::fromLatin1(named.name));
        SetEntryColor(count() - 1, named.color);
    }
    addItem(QStringLiteral("More..."));
    // moreEntry is a fixed row, so it must equal the number of named colours.
    SetEntryColor(moreEntry, initialMoreColor);
    setCurrentIndex(0);
    connect(this, &QComboBox::activated, this, &CNamedColorCombo::OnSelectionChange);
}

void CNamedColorCombo::SetEntryColor(int index, ARGB color)
{
    setItemData(index, QVariant::fromValue(color | 0xFF000000u));
    const int side = fontMetrics().height() - 2;
    QPixmap swatch(side * 2, side);
    swatch.fill(Opaque(color));
    QPainter painter(&swatch);
    painter.setPen(Qt::black);
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    painter.end();
    setItemIcon(index, swatch);
    setIconSize(swatch.size());
}

void CNamedColorCombo::LoadColor(ARGB color)
{
    for (std::size_t index = 0; index < NamedColors.size(); ++index) {
        // Alpha counts in this comparison: 0x80FF0000 matches no opaque red and lands in the last
        // entry, stored as 0xFFFF0000.
        if (NamedColors[index].color == color) {
            setCurrentIndex(int(index));
            return;
        }
    }
    SetEntryColor(moreEntry, color);
    setCurrentIndex(moreEntry);
}

ARGB CNamedColorCombo::SelectedColor() const
{
    const int index = currentIndex() < 0 ? 0 : currentIndex();
    return itemData(index).value<ARGB>() | 0xFF000000u;
}

void CNamedColorCombo::OnSelectionChange(int index)
{
    if (index != moreEntry)
        return;
    // Only a choice by the user emits activated, so LoadColor opens no dialog. Cancelling returns
    // an invalid colour and the entry keeps its old one.
    const QColor chosen = QColorDialog::getColor(Qt::black, this);
    if (chosen.isValid())
        SetEntryColor(moreEntry, MakeArgb(0xFF, std::uint8_t(chosen.red()), std::uint8_t(chosen.green()),
                                          std::uint8_t(chosen.blue())));
}
