#include "dialogs/ColorPickerCombo.h"

#include "dialogs/ColorDialogChoice.h"
#include "document/NamedColors.h"
#include "framework/ModalDialog.h"

#include <QPainter>
#include <QPixmap>

namespace {

const QString moreText = QStringLiteral("More...");
constexpr int swatchWidth = 24;
constexpr int swatchHeight = 12;

QIcon SwatchIcon(COLORREF color)
{
    QPixmap pixmap(swatchWidth, swatchHeight);
    pixmap.fill(ColorRefToQColor(color));
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(QRectF(1, 1, swatchWidth - 2, swatchHeight - 2));
    return QIcon(pixmap);
}

} // namespace

IColorChooser& IColorChooser::Create(QWidget& parent)
{
    return *new CColorPickerCombo(&parent);
}

CColorPickerCombo::CColorPickerCombo(QWidget* parent)
    : QComboBox(parent)
{
    setIconSize(QSize(swatchWidth, swatchHeight));
    for (const NamedColor& named : NamedColors)
        AddColor(QString::fromLatin1(named.name), named.color);
    AddColor(moreText, initialCustomColor);
    setCurrentIndex(0);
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
    setItemIcon(index, SwatchIcon(color));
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
    if (saving)
        color = GetSelectedColor();
    for (std::size_t index = 0; index < NamedColors.size(); ++index) {
        if (NamedColors[index].color == color) {
            setCurrentIndex(int(index));
            return;
        }
    }
    SetItemColor(customItem, ArgbToColorRef(color));
    setCurrentIndex(customItem);
}
