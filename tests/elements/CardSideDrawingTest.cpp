#include "elements/CardSideDrawing.h"

#include "ElementSamples.h"
#include "tests/support/CountingRectangle.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// A card of every kind side by side, some turned, shadowed and outlined.
ElementList BusyCard()
{
    ElementList card;
    int index = 0;
    for (const ElementKind& kind : AllElementKinds()) {
        const Point from(40 + (index % 6) * 55, 40 + (index / 6) * 45);
        std::unique_ptr<CElement> element = kind.make(from, Point(from.x + 50, from.y + 35));
        element->side = 1;
        element->penWidth = index % 3;
        element->rotation = index % 4 == 1 ? 35 : 0;
        element->shadowOn = index % 2;
        element->shadowAlpha = 200;
        element->text = "Quillmark";
        if (auto* points = dynamic_cast<CPointListElement*>(element.get())) {
            points->AddPoint(from);
            points->AddPoint(Point(from.x + 50, from.y + 10));
            points->AddPoint(Point(from.x + 20, from.y + 35));
        }
        card.push_back(std::move(element));
        ++index;
    }
    return card;
}

// A gradient or a scaled picture is stepped along each row from where the painted run starts, so
// an edge of the clip across it may move a channel by one.
int ChannelDistance(QRgb a, QRgb b)
{
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

QImage Drawn(const ElementList& card, const QTransform& toPixels, const QRect* clip)
{
    QImage image(900, 700, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (clip)
        painter.setClipRect(*clip);
    painter.setTransform(toPixels);
    DrawCardSide(painter, card, 1);
    return image;
}

} // namespace

TEST(CardSideDrawingTest, AClipDrawsWhatTheWholeCardShowsThere)
{
    const ElementList card = BusyCard();
    for (const QTransform& toPixels : {QTransform(), QTransform(2.0, 0, 0, 2.0, -30, -20)}) {
        const QImage whole = Drawn(card, toPixels, nullptr);
        // Pieces of every size, many of them cutting elements or lying in the gaps between them.
        for (int y = 0; y < 700; y += 70) {
            for (int x = 0; x < 900; x += 90) {
                const QRect piece(x + (y / 7) % 40, y + (x / 9) % 30, 20 + (x + y) % 70, 15 + (x * y) % 50);
                const QImage clipped = Drawn(card, toPixels, &piece);
                for (int py = piece.top(); py <= piece.bottom() && py < 700; ++py)
                    for (int px = piece.left(); px <= piece.right() && px < 900; ++px)
                        ASSERT_LE(ChannelDistance(clipped.pixel(px, py), whole.pixel(px, py)), 1)
                            << "at (" << px << ", " << py << ") in " << piece.x() << ", " << piece.y()
                            << " zoom " << toPixels.m11();
            }
        }
    }
}

TEST(CardSideDrawingTest, ElementsOutsideTheClipAreNotDrawn)
{
    ElementList card;
    auto inside = std::make_unique<CountingRectangle>(Point(100, 100), Point(150, 140));
    auto outside = std::make_unique<CountingRectangle>(Point(400, 100), Point(450, 140));
    auto shadowReaching = std::make_unique<CountingRectangle>(Point(300, 100), Point(340, 140));
    // The shadow reaches into the clip, the rectangle does not.
    shadowReaching->shadowOn = 1;
    shadowReaching->shadowDx = -120;
    for (auto* element : {inside.get(), outside.get(), shadowReaching.get()})
        element->side = 1;
    CountingRectangle& in = *inside;
    CountingRectangle& out = *outside;
    CountingRectangle& shadowed = *shadowReaching;
    card.push_back(std::move(inside));
    card.push_back(std::move(outside));
    card.push_back(std::move(shadowReaching));

    QImage image(600, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setClipRect(QRect(90, 90, 150, 60));
    DrawCardSide(painter, card, 1);
    EXPECT_EQ(in.drawings, 1);
    EXPECT_EQ(out.drawings, 0);
    EXPECT_EQ(shadowed.drawings, 1);

    // Without a clip everything is drawn.
    painter.setClipping(false);
    DrawCardSide(painter, card, 1);
    EXPECT_EQ(out.drawings, 1);
}
