/*
 * Fills a combo box with the named colours and a last entry for a custom one, keeping each colour
 * as item data that both drawing and reading use. A user's choice goes through OnSelectionChanged,
 * which may run the colour dialog; a colour set by the program goes through ExchangeColor, which
 * just selects an entry.
 */
#include "dialogs/ColorPickerCombo.h"

#include "dialogs/ColorDialogChoice.h"
#include "document/NamedColors.h"
#include "framework/ModalDialog.h"

#include <QPainter>

namespace {

const QString moreText = QStringLiteral("More...");
constexpr int namePoints = 8;

} // namespace

IColorChooser& IColorChooser::Create(QWidget& parent)
{
    return *new CColorPickerCombo(&parent);
}

CColorPickerCombo::CColorPickerCombo(QWidget* parent)
    : COwnerDrawnCombo(itemHeight, parent)
{
    // Items are added in table order, so an index in NamedColors is also a combo index, and
    // "More..." must land at customItem.
    for (const NamedColor& named : NamedColors)
        AddColor(QString::fromLatin1(named.name), named.color);
    AddColor(moreText, initialCustomColor);
    setCurrentIndex(0);
    // Qt emits activated for the user's choices only, so setCurrentIndex in ExchangeColor never
    // opens the dialog. It also comes when the current entry is chosen again, so "More..." can be
    // reopened.
    connect(this, &QComboBox::activated, this, &CColorPickerCombo::OnSelectionChanged);
}

void CColorPickerCombo::AddColor(const QString& name, ARGB color)
{
    addItem(name);
    SetItemColor(count() - 1, ArgbToColorRef(color));
}

void CColorPickerCombo::SetItemColor(int index, COLORREF color)
{
    setItemData(index, QVariant::fromValue(color));
    update();
}

void CColorPickerCombo::DrawItem(QPainter& painter, const QRect& rect, int item, bool selected) const
{
    painter.save();
    const int x = rect.x();
    const int y = rect.y();
    const int width = rect.width();
    const int height = rect.height();
    painter.setPen(QPen(palette().color(selected ? QPalette::Highlight : QPalette::Base), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(x + 1, y + 1, width - 2, height - 2));
    if (item >= 0 && item < count()) {
        const QColor swatch = isEnabled() ? ColorRefToQColor(itemData(item).value<COLORREF>())
                                          : palette().color(QPalette::Disabled, QPalette::WindowText);
        // At a width of 120 the swatch is 40 wide and the name starts 45 from the left edge.
        const int swatchWidth = width / 3;
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(namePoints);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(x + swatchWidth + 5, y + 2, width, height), Qt::AlignLeft | Qt::AlignTop,
                         itemText(item));
        // The pen straddles the swatch's edge; the fill then covers its inner half.
        const QRect swatchArea(x + 2, y + 2, swatchWidth, height - 4);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(swatchArea);
        painter.fillRect(swatchArea, swatch);
    }
    painter.restore();
}

ARGB CColorPickerCombo::GetSelectedColor() const
{
    const int index = currentIndex();
    if (index < 0)
        return currentColor;
    return ColorRefToArgb(itemData(index).value<COLORREF>());
}

void CColorPickerCombo::OnSelectionChanged(int index)
{
    // Taken before the dialog runs, so cancelling leaves "More..." selected with the colour it
    // already had.
    currentColor = GetSelectedColor();
    if (itemText(index) != moreText)
        return;
    ColorDialogChoice choice{0};
    if (!ModalDialog<ColorDialogChoice>::Run(choice))
        return;
    SetItemColor(customItem, choice.color & 0x00FFFFFFu);
    currentColor = ColorRefToArgb(choice.color);
}

void CColorPickerCombo::ExchangeColor(bool saving, ARGB& color)
{
    // The search below also runs when saving, so a custom colour equal to a named one moves the
    // selection to that name.
    if (saving)
        color = GetSelectedColor();
    for (std::size_t index = 0; index < NamedColors.size(); ++index) {
        if (NamedColors[index].color == color) {
            setCurrentIndex(int(index));
            return;
        }
    }
    // A COLORREF holds no alpha: 0x80102030 is read back as 0xFF102030. currentColor stays as it
    // was, since only a user's choice changes it.
    SetItemColor(customItem, ArgbToColorRef(color));
    setCurrentIndex(customItem);
}
