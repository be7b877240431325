#include "tests/elements/CraftedCards.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <benchmark/benchmark.h>

namespace {

constexpr int zooms[] = {25, 50, 75, 100, 150, 200, 300};

// One paint of a crafted card as the card view paints it: a viewport of 1200 x 800 pixels with
// the card's corner 20 pixels in, at the zoom.
void PaintCraftedCard(benchmark::State& state)
{
    const CraftedCard card = CraftedCards()[std::size_t(state.range(0))];
    const double zoom = double(state.range(1)) / 100.0;
    std::unique_ptr<CElement> element = card.make();
    QImage viewport(1200, 800, QImage::Format_ARGB32_Premultiplied);
    const QTransform cardToViewport(zoom, 0, 0, zoom, 20 - 50 * zoom, 20 - 50 * zoom);
    for (auto _ : state) {
        viewport.fill(Qt::white);
        QPainter painter(&viewport);
        painter.setTransform(cardToViewport);
        element->Draw(painter);
        painter.end();
        benchmark::DoNotOptimize(viewport.constBits());
    }
    state.SetLabel(card.name);
}

void CraftedCardArguments(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"card", "zoom"});
    for (std::size_t card = 0; card < CraftedCards().size(); ++card)
        for (const int zoom : zooms)
            benchmark->Args({std::int64_t(card), zoom});
}

} // namespace

BENCHMARK(PaintCraftedCard)->Apply(CraftedCardArguments)->Unit(benchmark::kMillisecond);
