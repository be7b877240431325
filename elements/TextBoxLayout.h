#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <vector>

// A text laid out in a box as the text element shows it: broken into lines at word boundaries
// (inside a word that is longer than a line) and at its own line breaks, each line aligned
// horizontally, the block of lines aligned vertically, and, when the lines do not all fit, the
// last line that fits ending with an ellipsis. A box side of 0 or less sets no limit that way.
class TextBoxLayout
{
public:
    // Alignments: 0 near, 1 centre, 2 far; any other value near.
    TextBoxLayout(const QString& text, const QFont& font, const QPaintDevice& device, const QSizeF& box,
                  std::int32_t hAlign, std::int32_t vAlign);

    // Draws the lines in this layout's font with the painter's pen, the box's
    // top-left corner at topLeft, clipped to the box.
    void Draw(QPainter& painter, const QPointF& topLeft) const;

private:
    struct Line
    {
        QString text;
        QPointF baseline; // the start of the line's baseline, relative to the box
    };

    void Arrange(const QString& text, const QPaintDevice& device, std::int32_t hAlign, std::int32_t vAlign);

    QFont font;
    QSizeF box;
    std::vector<Line> lines;
};
