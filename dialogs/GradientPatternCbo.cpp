/*
 * Offers the fill patterns as a drop-down in which each item draws its own preview. The
 * constructor fills it from FillPatternLabels, storing each pattern number as item data;
 * ExchangePattern moves the selection to and from the owner's value, and DrawItem paints with the
 * colours SetPreviewColors last set.
 */
#include "dialogs/GradientPatternCbo.h"

#include "elements/FillPatternLabels.h"
#include "elements/FillShape.h"

#include <QAbstractItemView>
#include <QPainter>

#include <cmath>

namespace {

constexpr int popupWidth = 200;

} // namespace

CGradientPatternCbo::CGradientPatternCbo(QWidget* parent)
    : COwnerDrawnCombo(itemHeight, parent)
{
    // Wide enough for the previews to show their pattern, however narrow the pane.
    view()->setMinimumWidth(popupWidth);
    for (const FillPatternLabel& entry : FillPatternLabels())
        AddPattern(QString::fromLatin1(entry.label.c_str()), entry.pattern);
    setCurrentIndex(0);
    // What the chooser shows is the selected label, so that is what it is called.
    connect(this, &QComboBox::currentIndexChanged, this,
            [this](int index) { setAccessibleName(index < 0 ? QString() : itemText(index)); });
    // The selection was made before the connect, so the first name is set by hand.
    setAccessibleName(itemText(0));
}

void CGradientPatternCbo::AddPattern(const QString& label, std::int32_t pattern)
{
    // Stored as a std::int32_t, the type that ExchangePattern and DrawItem read back.
    addItem(label, QVariant::fromValue(pattern));
}

void CGradientPatternCbo::SetPreviewColors(ARGB fill, ARGB pattern)
{
    if (fill == fillColor && pattern == patternColor)
        return;
    fillColor = fill;
    patternColor = pattern;
    // The closed combo and the open list are separate widgets, so both need repainting.
    update();
    view()->viewport()->update();
}

void CGradientPatternCbo::ExchangePattern(bool saving, std::int32_t& pattern)
{
    if (saving)
        pattern = currentIndex() < 0 ? -1 : itemData(currentIndex()).value<std::int32_t>();
    // The pattern is used as an index, which holds only while FillPatternLabels lists the patterns
    // in order from 0.
    setCurrentIndex(pattern >= 0 && pattern < count() ? int(pattern) : -1);
}

void CGradientPatternCbo::DrawItem(QPainter& painter, const QRect& rect, int item, bool selected) const
{
    // The restore at the end undoes pen, brush and antialiasing, so one item's settings do not
    // leak into the next.
    painter.save();
    const QRectF area(rect);
    const double x = area.x();
    const double y = area.y();
    const double width = area.width();
    const double height = area.height();

    painter.setPen(QPen(palette().color(selected ? QPalette::Highlight : QPalette::Base), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(x + 1, y + 1, width - 2, height - 2));
    if (item >= 0 && item < count()) {
        // At a width of 200 the label takes 50: its text spans 1 to 49 and the preview 52 to 198.
        const double labelWidth = std::trunc(width * 0.25);
        const QRectF labelArea(x + 1, y + 1, labelWidth - 2, height - 2);
        const QRectF previewArea(x + labelWidth + 2, y + 2, width - labelWidth - 4, height - 4);
        painter.setPen(isEnabled() ? Qt::black : palette().color(QPalette::Disabled, QPalette::Text));
        painter.drawText(labelArea, Qt::AlignLeft | Qt::AlignVCenter, itemText(item));
        const std::int32_t pattern = itemData(item).value<std::int32_t>();
        if (pattern < 1) {
            painter.drawText(previewArea, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("None"));
        } else {
            painter.setRenderHint(QPainter::Antialiasing);
            FillShape(painter, previewArea, pattern, fillColor, patternColor, FillKind::Rectangle);
        }
        painter.setPen(QPen(Qt::black, 2.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(previewArea);
    }
    painter.restore();
}
