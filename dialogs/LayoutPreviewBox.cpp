/*
 * Paints a group box and then, over it, the layout preview its source returns.
 */
#include "dialogs/LayoutPreviewBox.h"

#include <QPainter>

#include <utility>

CLayoutPreviewBox::CLayoutPreviewBox(const QString& title, std::function<LayoutPreview()> source,
                                     QWidget* parent)
    : QGroupBox(title, parent)
    , source(std::move(source))
{}

void CLayoutPreviewBox::paintEvent(QPaintEvent* event)
{
    QGroupBox::paintEvent(event);
    QPainter painter(this);
    // An empty source would throw here, so the box must be constructed with a callable one.
    source().Draw(painter, width());
}
