/*
 * Times painting a crowded card into an off-screen image, with one run for each Fills value.
 * BusyCard derives each element's kind, place and look from its index, and PatternOf picks the
 * fill of the shapes, so the runs differ only in those patterns. DrawBusyCard builds the card
 * before the timed loop and draws the same elements on every pass.
 */
#include "elements/CalloutBL.h"
#include "elements/Circle.h"
#include "elements/ClosedCurve.h"
#include "elements/FreehandLine.h"
#include "elements/Line.h"
#include "elements/RectRound.h"
#include "elements/Rectangle.h"
#include "elements/Rhombus.h"
#include "elements/ShapeArrowR.h"
#include "elements/ShapeExplosion.h"
#include "elements/ShapeStar.h"
#include "elements/ShapeSun.h"
#include "elements/Text.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Elements = std::vector<std::unique_ptr<CElement>>;
using Maker = std::function<std::unique_ptr<CElement>(const Point&, const Point&)>;

// Wraps the construction of T in one common function type, so that makers of different element
// classes can share a list.
template <class T>
Maker Make()
{
    return [](const Point& from, const Point& to) { return std::make_unique<T>(from, to); };
}

// Which fill patterns the shapes of the busy card cycle through.
enum class Fills
{
    Mixed,
    Solid,
    Hatches,
    LinearGradients,
    PathGradients,
};

// As 7 shares no factor with 23, 12, 6 or 41, the remainders pass through a whole range before
// repeating. At i = 5 the product is 35: hatches give 2 + 12 = 14, linear gradients 25 + 11 = 36
// and path gradients 37 + 5 = 42.
std::int32_t PatternOf(Fills fills, int i)
{
    switch (fills) {
    case Fills::Solid:
        return 1;
    case Fills::Hatches:
        return 2 + (i * 7) % 23;
    case Fills::LinearGradients:
        return 25 + (i * 7) % 12;
    case Fills::PathGradients:
        return 37 + (i * 7) % 6;
    case Fills::Mixed:
        break;
    }
    // Mixed spans 2 to 42, which is the three ranges above joined; the solid pattern 1 is left
    // out.
    return 2 + (i * 7) % 41;
}

// A busy card of 200 elements: shapes of every kind, some with shadows and turns, texts of two
// sizes, and hand-drawn lines and curves.
Elements BusyCard(Fills fills)
{
    const std::vector<Maker> shapes = {Make<CRectangle>(),   Make<CCircle>(),    Make<CRhombus>(),
                                       Make<CRectRound>(),   Make<CShapeStar>(), Make<CShapeSun>(),
                                       Make<CShapeArrowR>(), Make<CCalloutBL>(), Make<CShapeExplosion>(),
                                       Make<CLine>()};
    Elements card;
    for (int i = 0; i < 200; ++i) {
        // The two steps differ so that elements scatter and overlap without a random generator: i
        // = 10 lands at (120, 120).
        const int left = 50 + (i * 37) % 300;
        const int top = 50 + (i * 23) % 160;
        std::unique_ptr<CElement> element;
        // This picks 40 texts. The next test picks eight hand-drawn elements, at 3, 28 and so on
        // up to 178; they leave 3 on division by 5, so the two tests never compete.
        if (i % 5 == 4) {
            auto text = std::make_unique<CText>(Point(left, top), Point(left + 80, top + 30));
            text->text = "Korvane Systems, business cards";
            text->font.lfHeight = i % 2 == 0 ? 10 : 14;
            text->shadowOn = i % 3 == 0 ? 1 : 0;
            element = std::move(text);
        } else if (i % 25 == 3) {
            std::unique_ptr<CElement> line = i % 2 == 0
                                                 ? Make<CFreehandLine>()(Point(left, top), Point(left, top))
                                                 : Make<CClosedCurve>()(Point(left, top), Point(left, top));
            for (int step = 0; step < 40; ++step)
                line->AddPoint(Point(left + step * 2, top + int(std::lround(10 * std::sin(step / 3.0)))));
            element = std::move(line);
        } else {
            element = shapes[std::size_t(i) % shapes.size()](Point(left, top), Point(left + 40, top + 30));
            element->fillPattern = PatternOf(fills, i);
            element->shadowOn = i % 4 == 0 ? 1 : 0;
            element->rotation = i % 6 == 0 ? 30 : 0;
        }
        element->side = 1;
        card.push_back(std::move(element));
    }
    return card;
}

// One repaint of the card at one card unit per pixel, as the card view draws it.
void DrawBusyCard(benchmark::State& state)
{
    Elements card = BusyCard(Fills(state.range(0)));
    QImage image(350, 200, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        // Moves card position (50, 50), the smallest start BusyCard gives, to the image's top left
        // pixel.
        painter.translate(-50, -50);
        for (const auto& element : card)
            element->Draw(painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    // Adds a rate in elements per second, counting 200 for each pass.
    state.SetItemsProcessed(state.iterations() * std::int64_t(card.size()));
}

BENCHMARK(DrawBusyCard)
    ->ArgName("fills")
    ->Arg(int(Fills::Mixed))
    ->Arg(int(Fills::Solid))
    ->Arg(int(Fills::Hatches))
    ->Arg(int(Fills::LinearGradients))
    ->Arg(int(Fills::PathGradients))
    ->Unit(benchmark::kMillisecond);

} // namespace
