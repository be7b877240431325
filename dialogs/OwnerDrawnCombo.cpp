/*
 * Sends both places where an item appears through the subclass's DrawItem: the delegate for the
 * rows of the open list, paintEvent for the closed box.
 */
#include "dialogs/OwnerDrawnCombo.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace {

// Draws the drop-down list's items as the combo draws its current one.
class OwnerDrawnItemDelegate : public QStyledItemDelegate
{
public:
    OwnerDrawnItemDelegate(COwnerDrawnCombo* combo, int itemHeight)
        : QStyledItemDelegate(combo)
        , combo(combo)
        , itemHeight(itemHeight)
    {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base class's paint is not called, so the background is cleared here and showing the
        // selection is left to DrawItem.
        painter->fillRect(option.rect, option.palette.color(QPalette::Base));
        combo->DrawItem(*painter, option.rect, index.row(), option.state & QStyle::State_Selected);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), itemHeight};
    }

private:
    COwnerDrawnCombo* combo;
    int itemHeight;
};

} // namespace

COwnerDrawnCombo::COwnerDrawnCombo(int itemHeight, QWidget* parent)
    : QComboBox(parent)
{
    // setItemDelegate does not take ownership; the delegate is freed as a child of the combo.
    setItemDelegate(new OwnerDrawnItemDelegate(this, itemHeight));
}

void COwnerDrawnCombo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Text and icon are emptied so that the style adds no label of its own.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // The edit field excludes the arrow, which the item would otherwise cover.
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    DrawItem(painter, field, currentIndex(), hasFocus());
}
