#include "dialogs/ColorButton.h"

#include "dialogs/ColorDialogChoice.h"
#include "dialogs/ColorPalettePopup.h"
#include "framework/ModalDialog.h"

#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace {
constexpr int swatchWidth = 26;
constexpr int arrowWidth = 12;
constexpr int padding = 4;
} // namespace

CColorButton::CColorButton(const QString& caption, QWidget* parent)
    : QToolButton(parent)
{
    setText(caption);
    setAccessibleName(caption);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QToolButton::clicked, this, &CColorButton::DropDown);
}

void CColorButton::SetColor(COLORREF newColor)
{
    if (color == newColor)
        return;
    color = newColor;
    update();
}

QSize CColorButton::sizeHint() const
{
    const QSize text = QToolButton::sizeHint();
    return {text.width() + swatchWidth + arrowWidth + 3 * padding, std::max(text.height(), 22)};
}

void CColorButton::DropDown()
{
    if (!popup) {
        popup = new CColorPalettePopup(this);
        connect(popup, &CColorPalettePopup::colorPicked, this, &CColorButton::Pick);
        connect(popup, &CColorPalettePopup::defaultPicked, this, [this] { Pick(defaultColor); });
        connect(popup, &CColorPalettePopup::moreColorsPicked, this, &CColorButton::PickFromColorDialog);
    }
    popup->Open(this, color);
}

void CColorButton::PickFromColorDialog()
{
    ColorDialogChoice choice{color == noColor ? 0 : color};
    if (ModalDialog<ColorDialogChoice>::Run(choice))
        Pick(choice.color & 0x00FFFFFFu);
}

void CColorButton::Pick(COLORREF picked)
{
    SetColor(picked);
    emit colorChangedFinally(picked, cookie);
}

void CColorButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    const QRect content = rect().adjusted(padding, padding, -padding, -padding);
    const QRect arrow(content.right() - arrowWidth + 1, content.top(), arrowWidth, content.height());
    const QRect swatch(arrow.left() - padding - swatchWidth, content.top() + 1, swatchWidth,
                       content.height() - 2);
    const QRect caption(content.left(), content.top(), swatch.left() - padding - content.left(),
                        content.height());

    painter.drawItemText(caption, Qt::AlignLeft | Qt::AlignVCenter, option.palette, isEnabled(),
                         fontMetrics().elidedText(text(), Qt::ElideRight, caption.width()),
                         QPalette::ButtonText);
    if (color == noColor) {
        painter.setPen(option.palette.color(QPalette::Mid));
        painter.drawLine(swatch.topLeft(), swatch.bottomRight());
    } else {
        QColor shown = ColorRefToQColor(color);
        if (!isEnabled())
            shown = option.palette.color(QPalette::Disabled, QPalette::Button);
        painter.fillRect(swatch, shown);
    }
    painter.setPen(
        option.palette.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawRect(swatch);
    QStyleOption arrowOption = option;
    arrowOption.rect = arrow;
    painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrowOption);
}
