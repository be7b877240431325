#include "bench/view/ShownCardView.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

// Drawing the whole card view afresh at 100 % into an off-screen image, as a change of zoom, side
// or card colour does: a card of 200 or 10,000 mixed elements, and the empty card for the view's
// own share (desk, shadow, card and frame). The card's colour changes before each drawing.
static void BM_RepaintCardView(benchmark::State& state)
{
    ShownCardView shown(static_cast<int>(state.range(0)));
    QImage image(800, 600, QImage::Format_RGB32);
    int round = 0;
    for (auto _ : state) {
        shown.document.frontSideColor = ++round % 2 == 0 ? 0xFFFFFFFF : 0xFFFFFFFE;
        QPainter painter(&image);
        shown.view.OnDraw(painter);
    }
}
BENCHMARK(BM_RepaintCardView)->Arg(0)->Arg(200)->Arg(10000)->Unit(benchmark::kMillisecond);

// A click that selects another element: the document tells the view, which repaints the old and
// the new handles.
static void BM_RepaintAfterSelectionChange(benchmark::State& state)
{
    ShownCardView shown(static_cast<int>(state.range(0)));
    const std::vector<CElement*> front = shown.FrontElements();
    std::size_t next = 0;
    for (auto _ : state) {
        shown.document.ClearSelection();
        shown.document.AddToSelection(front[next++ % front.size()]);
        shown.document.UpdateAllViews(nullptr);
        shown.Paint();
    }
}
BENCHMARK(BM_RepaintAfterSelectionChange)->Arg(200)->Arg(10000)->Unit(benchmark::kMillisecond);

// A property applied to one element: its fill colour changes and the document tells the view.
static void BM_RepaintAfterElementEdit(benchmark::State& state)
{
    ShownCardView shown(static_cast<int>(state.range(0)));
    const std::vector<CElement*> front = shown.FrontElements();
    std::size_t next = 0;
    for (auto _ : state) {
        CElement& element = *front[next++ % front.size()];
        element.fillColor ^= 0x00FFFFFF;
        shown.document.UpdateAllViews(nullptr);
        shown.Paint();
    }
}
BENCHMARK(BM_RepaintAfterElementEdit)->Arg(200)->Arg(10000)->Unit(benchmark::kMillisecond);

// The end of a drag: one element moves 15 units and back in turn, and the document tells the
// view, which draws the element where it was and where it is.
static void BM_RepaintAfterElementMove(benchmark::State& state)
{
    ShownCardView shown(static_cast<int>(state.range(0)));
    CElement& element = *shown.FrontElements()[state.range(0) / 2];
    int step = 15;
    for (auto _ : state) {
        const Rect rect = element.GetRect();
        element.MoveTo(rect.left + step, rect.top + step, rect.right + step, rect.bottom + step);
        step = -step;
        shown.document.UpdateAllViews(nullptr);
        shown.Paint();
    }
}
BENCHMARK(BM_RepaintAfterElementMove)->Arg(200)->Arg(10000)->Unit(benchmark::kMillisecond);
