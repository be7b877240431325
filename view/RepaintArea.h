#pragma once

#include <QRect>
#include <QRegion>

#include <vector>

// Pixels to paint again, gathered rectangle by rectangle. Past a few dozen separate places the
// area becomes the one rectangle around them all: a region of many scattered rectangles costs
// more to build and to paint through than the pixels between them.
class CRepaintArea
{
public:
    void Add(const QRect& pixels);
    QRegion Region() const;

private:
    std::vector<QRect> places;
    QRect bounds;
};
