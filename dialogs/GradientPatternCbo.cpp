#include "dialogs/GradientPatternCbo.h"

#include "elements/FillPatternLabels.h"
#include "elements/FillShape.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <cmath>

namespace {

constexpr int popupWidth = 200;

// Draws the drop-down list's items as the chooser draws its current one.
class PatternItemDelegate : public QStyledItemDelegate
{
public:
    explicit PatternItemDelegate(CGradientPatternCbo* chooser)
        : QStyledItemDelegate(chooser)
        , chooser(chooser)
    {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->fillRect(option.rect, option.palette.color(QPalette::Base));
        chooser->DrawItem(*painter, option.rect, index.row(), option.state & QStyle::State_Selected);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), CGradientPatternCbo::itemHeight};
    }

private:
    CGradientPatternCbo* chooser;
};

} // namespace

CGradientPatternCbo::CGradientPatternCbo(QWidget* parent)
    : QComboBox(parent)
{
    setItemDelegate(new PatternItemDelegate(this));
    // Wide enough for the previews to show their pattern, however narrow the pane.
    view()->setMinimumWidth(popupWidth);
    for (const FillPatternLabel& entry : FillPatternLabels())
        AddPattern(QString::fromLatin1(entry.label.c_str()), entry.pattern);
    setCurrentIndex(0);
    // What the chooser shows is the selected label, so that is what it is called.
    connect(this, &QComboBox::currentIndexChanged, this,
            [this](int index) { setAccessibleName(index < 0 ? QString() : itemText(index)); });
    setAccessibleName(itemText(0));
}

void CGradientPatternCbo::AddPattern(const QString& label, std::int32_t pattern)
{
    addItem(label, QVariant::fromValue(pattern));
}

void CGradientPatternCbo::SetPreviewColors(ARGB fill, ARGB pattern)
{
    if (fill == fillColor && pattern == patternColor)
        return;
    fillColor = fill;
    patternColor = pattern;
    update();
    view()->viewport()->update();
}

void CGradientPatternCbo::ExchangePattern(bool saving, std::int32_t& pattern)
{
    if (saving)
        pattern = currentIndex() < 0 ? -1 : itemData(currentIndex()).value<std::int32_t>();
    setCurrentIndex(pattern >= 0 && pattern < count() ? int(pattern) : -1);
}

void CGradientPatternCbo::DrawItem(QPainter& painter, const QRect& rect, int item, bool selected) const
{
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

void CGradientPatternCbo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    DrawItem(painter, field, currentIndex(), hasFocus());
}
