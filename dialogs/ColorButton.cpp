/*
 * Paints a button with a caption, colour swatch and arrow, and runs the palette it drops down. A
 * click goes to DropDown, the palette's signals lead to Pick, and Pick stores the colour before it
 * notifies listeners. The accessible interface at the top reports the open palette as the button's
 * child and sends its actions through the same click.
 */
#include "dialogs/ColorButton.h"

#include "dialogs/ColorDialogChoice.h"
#include "dialogs/ColorPalettePopup.h"
#include "framework/ModalDialog.h"
#include "view/ModalBlock.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace {

// In pixels, shared by sizeHint and paintEvent, so the room asked for follows the parts drawn.
constexpr int swatchWidth = 26;
constexpr int arrowWidth = 12;
constexpr int padding = 4;

// A popup window is no child of the application for assistive tools, so the button presents its
// open palette as its own child, as a combo box presents its list.
class ColorButtonAccessible : public QAccessibleWidget
{
public:
    explicit ColorButtonAccessible(CColorButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {}

    // This, child and indexOfChild all ask OpenPalette, so the count, the child and its index
    // agree.
    int childCount() const override { return OpenPalette() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && OpenPalette() ? QAccessible::queryAccessibleInterface(OpenPalette()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && OpenPalette() && child->object() == OpenPalette() ? 0 : -1;
    }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? Button()->accessibleName() : QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State shown = QAccessibleWidget::state();
        shown.hasPopup = true;
        shown.expanded = OpenPalette() != nullptr;
        return shown;
    }
    QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }
    void doAction(const QString& action) override
    {
        // An action from an assistive tool does not arrive as mouse or key input, so the modal
        // block is checked here before the click.
        if ((action == pressAction() || action == showMenuAction()) && !BlockedByModalDialog(Button()))
            Button()->click();
    }

private:
    CColorButton* Button() const { return static_cast<CColorButton*>(widget()); }
    // The palette is null until first dropped down and is afterwards kept while hidden, so both
    // cases count as closed.
    QWidget* OpenPalette() const
    {
        QWidget* palette = Button()->Palette();
        return palette && palette->isVisible() ? palette : nullptr;
    }
};

// Returning null for other classes lets Qt go on looking for their interface.
QAccessibleInterface* ColorButtonInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("CColorButton") && object && object->isWidgetType())
        return new ColorButtonAccessible(static_cast<CColorButton*>(object));
    return nullptr;
}

} // namespace

CColorButton::CColorButton(const QString& caption, QWidget* parent)
    : QToolButton(parent)
{
    // A static local is initialised once, so the factory is installed once however many buttons
    // are made.
    static const bool accessible = (QAccessible::installFactory(ColorButtonInterface), true);
    Q_UNUSED(accessible);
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
    // A base width of 50 gives 50 + 26 + 12 + 12 = 100; the height is at least 22.
    const QSize text = QToolButton::sizeHint();
    return {text.width() + swatchWidth + arrowWidth + 3 * padding, std::max(text.height(), 22)};
}

void CColorButton::DropDown()
{
    // Connecting only on creation keeps a pick from being reported more than once. The default
    // entry reads defaultColor when picked, so a later SetDefaultColor still counts.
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
    // noColor is not a real colour, so the dialog opens on black instead.
    ColorDialogChoice choice{color == noColor ? 0 : color};
    // Cancelling changes nothing. The mask clears the top byte, so a chosen white is 0x00FFFFFF
    // and cannot be taken for noColor.
    if (ModalDialog<ColorDialogChoice>::Run(choice))
        Pick(choice.color & 0x00FFFFFFu);
}

void CColorButton::Pick(COLORREF picked)
{
    // Stored first, so a slot that calls Color() sees the new value. The signal is sent even when
    // the same colour is picked again; SetColor alone sends none.
    SetColor(picked);
    emit colorChangedFinally(picked, cookie);
}

void CColorButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // With text and icon removed the style draws just the button itself; the caption is drawn
    // below from text().
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    // Laid out from the right: in a button 120 wide and 22 high the content spans x 4 to 115, the
    // arrow 104 to 115, the swatch 74 to 99, and the caption keeps 66 pixels from x 4.
    const QRect content = rect().adjusted(padding, padding, -padding, -padding);
    const QRect arrow(content.right() - arrowWidth + 1, content.top(), arrowWidth, content.height());
    const QRect swatch(arrow.left() - padding - swatchWidth, content.top() + 1, swatchWidth,
                       content.height() - 2);
    const QRect caption(content.left(), content.top(), swatch.left() - padding - content.left(),
                        content.height());

    painter.drawItemText(caption, Qt::AlignLeft | Qt::AlignVCenter, option.palette, isEnabled(),
                         fontMetrics().elidedText(text(), Qt::ElideRight, caption.width()),
                         QPalette::ButtonText);
    // No colour shows as a diagonal line through an unfilled swatch.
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
    // Drawn after the fill, which would otherwise cover the outline.
    painter.drawRect(swatch);
    QStyleOption arrowOption = option;
    arrowOption.rect = arrow;
    painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrowOption);
}
