/*
 * Builds a popup of buttons from a shared table of named colours and turns their clicks into
 * signals. AddEntry makes each button, names it and has it hide the popup; the constructor then
 * connects the signal that reports the choice. The popup keeps no selected colour: Open is told
 * the current one and uses it to choose the focused entry. The names serve as lookup keys for
 * Entry, so they must differ from one another.
 */
#include "dialogs/ColorPalettePopup.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The greys and the hues both number eight, so each fills whole rows and a hue's shades stand in
// one column.
constexpr int columns = 8;
constexpr int swatchSide = 14;

std::vector<CColorPalettePopup::Swatch> MakeSwatches()
{
    // A row of greys, then each hue dark, full, light and pale.
    std::vector<CColorPalettePopup::Swatch> swatches = {
        {MakeColorRef(0, 0, 0), "Black"},
        {MakeColorRef(0x33, 0x33, 0x33), "Grey 80%"},
        {MakeColorRef(0x66, 0x66, 0x66), "Grey 60%"},
        {MakeColorRef(0x80, 0x80, 0x80), "Grey 50%"},
        {MakeColorRef(0x99, 0x99, 0x99), "Grey 40%"},
        {MakeColorRef(0xC0, 0xC0, 0xC0), "Grey 25%"},
        {MakeColorRef(0xE6, 0xE6, 0xE6), "Grey 10%"},
        {MakeColorRef(0xFF, 0xFF, 0xFF), "White"},
    };
    struct Hue
    {
        int degrees;
        const char* names[4];
    };
    static const Hue hues[columns] = {
        {0, {"Dark Red", "Red", "Light Red", "Pale Red"}},
        {30, {"Dark Orange", "Orange", "Light Orange", "Pale Orange"}},
        {60, {"Dark Yellow", "Yellow", "Light Yellow", "Pale Yellow"}},
        {120, {"Dark Green", "Green", "Light Green", "Pale Green"}},
        {180, {"Dark Cyan", "Cyan", "Light Cyan", "Pale Cyan"}},
        {240, {"Dark Blue", "Blue", "Light Blue", "Pale Blue"}},
        {275, {"Dark Violet", "Violet", "Light Violet", "Pale Violet"}},
        {300, {"Dark Magenta", "Magenta", "Light Magenta", "Pale Magenta"}},
    };
    struct Shade
    {
        int saturation;
        int value;
    };
    // Saturation and value on a scale to 255. For hue 0 the four pairs give 800000, FF0000, FF7F7F
    // and FFBFBF in red, green, blue order.
    static const Shade shades[4] = {{255, 128}, {255, 255}, {128, 255}, {64, 255}};
    // Shade is the outer loop, so a row holds one shade of all hues: after the eight greys "Dark
    // Red" has index 8 and "Red" index 16. The table ends with 8 + 4 * 8 = 40 swatches.
    for (int shade = 0; shade < 4; ++shade) {
        for (const Hue& hue : hues) {
            const QColor color = QColor::fromHsv(hue.degrees, shades[shade].saturation, shades[shade].value);
            swatches.push_back({QColorToColorRef(color), hue.names[shade]});
        }
    }
    return swatches;
}

QIcon SwatchIcon(COLORREF color)
{
    QPixmap pixmap(swatchSide, swatchSide);
    pixmap.fill(ColorRefToQColor(color));
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // A one-pixel outline reaches one pixel past the given width and height, so 13 covers pixels 0
    // to 13 of the 14. The grey edge keeps white visible on a light background.
    painter.drawRect(0, 0, swatchSide - 1, swatchSide - 1);
    return QIcon(pixmap);
}

} // namespace

CColorPalettePopup::CColorPalettePopup(QWidget* parent)
    : QFrame(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("colorPalette"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(2);

    QToolButton* defaultEntry = AddEntry(QStringLiteral("Default"));
    defaultEntry->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(defaultEntry, &QToolButton::clicked, this, &CColorPalettePopup::defaultPicked);
    layout->addWidget(defaultEntry);

    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    const std::vector<Swatch>& swatches = Swatches();
    for (std::size_t index = 0; index < swatches.size(); ++index) {
        const Swatch& swatch = swatches[index];
        QToolButton* entry = AddEntry(QString::fromLatin1(swatch.name));
        entry->setIcon(SwatchIcon(swatch.color));
        entry->setToolTip(QString::fromLatin1(swatch.name));
        entry->setToolButtonStyle(Qt::ToolButtonIconOnly);
        const COLORREF color = swatch.color;
        connect(entry, &QToolButton::clicked, this, [this, color] { emit colorPicked(color); });
        // Index 17, "Orange", lands in row 2, column 1.
        grid->addWidget(entry, int(index) / columns, int(index) % columns);
    }
    layout->addLayout(grid);

    QToolButton* more = AddEntry(QStringLiteral("More Colors..."));
    more->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(more, &QToolButton::clicked, this, &CColorPalettePopup::moreColorsPicked);
    layout->addWidget(more);
}

const std::vector<CColorPalettePopup::Swatch>& CColorPalettePopup::Swatches()
{
    // Built on the first call and then shared by all palettes.
    static const std::vector<Swatch> swatches = MakeSwatches();
    return swatches;
}

QToolButton* CColorPalettePopup::AddEntry(const QString& name)
{
    // The hide connection is made here, before the caller adds its own. Qt runs slots in
    // connection order, so the popup is gone before the owner reacts, for example by opening the
    // colour dialog.
    auto* entry = new QToolButton(this);
    entry->setObjectName(name);
    entry->setText(name);
    entry->setAccessibleName(name);
    entry->setAutoRaise(true);
    entry->setFocusPolicy(Qt::StrongFocus);
    entry->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Every entry ends the popup; the owner then acts on the signal.
    connect(entry, &QToolButton::clicked, this, &QWidget::hide);
    return entry;
}

QToolButton* CColorPalettePopup::Entry(const QString& name) const
{
    // The name is the object name set in AddEntry. The entries stay direct children of the popup
    // although the swatches sit in a nested layout.
    return findChild<QToolButton*>(name, Qt::FindDirectChildrenOnly);
}

void CColorPalettePopup::Open(QWidget* anchor, COLORREF current)
{
    // The position below depends on width() and height(), so the size must be settled before the
    // popup is shown.
    adjustSize();
    QPoint position = anchor->mapToGlobal(QPoint(0, anchor->height()));
    if (const QScreen* screen = anchor->screen()) {
        const QRect available = screen->availableGeometry();
        // With the screen ending at 1079, an anchor from 1040 to 1062 and a popup 200 high, 1262
        // is too low, so the top moves to 1040 - 200 = 840.
        if (position.y() + height() > available.bottom())
            position.setY(anchor->mapToGlobal(QPoint(0, 0)).y() - height());
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow; a popup wider than the screen starts at its left edge.
        position.setX(std::clamp(position.x(), available.left(),
                                 std::max(available.left(), available.right() - width())));
    }
    move(position);
    show();
    // Keeps the focus when the current colour matches no swatch, as with a custom colour.
    QToolButton* focused = Entry(QStringLiteral("Default"));
    for (const Swatch& swatch : Swatches())
        if (swatch.color == current)
            focused = Entry(QString::fromLatin1(swatch.name));
    focused->setFocus(Qt::PopupFocusReason);
}
