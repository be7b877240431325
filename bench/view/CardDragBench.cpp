#include "bench/view/ShownCardView.h"
#include "document/PlaketsDoc.h"
#include "tests/support/SampleCard.h"
#include "view/PlaketsView.h"

#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// One mouse move of a drag of 50 selected elements on a card of 200 at 100 %: the tracker moves
// the drag rectangles and the view paints the card with them, as it does for every move.
static void BM_DragFiftySelected(benchmark::State& state)
{
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    CPlaketsDoc document;
    AddSampleElements(document, 200);
    CPlaketsView view(&document);
    view.resize(800, 600);
    view.SetZoom(1.0f);
    for (const auto& element : document.elements) {
        if (element->side == document.currentSide && document.selection.size() < 50)
            document.AddToSelection(element.get());
    }
    const Rect first = document.tracker.selected.front()->GetRect();
    const Point grip(first.left + 5, first.top + 5);
    if (!document.tracker.TrackSelection(view, grip, false))
        state.SkipWithError("the drag did not start");
    const DevicePoint start = view.LogicalToDevicePoint(grip);
    QImage image(800, 600, QImage::Format_RGB32);
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 40;
        document.tracker.TrackMouseMove(view, DevicePoint(start.x + step, start.y + step / 2));
        QPainter painter(&image);
        view.OnDraw(painter);
    }
    document.tracker.TrackCancel(view);
}
BENCHMARK(BM_DragFiftySelected)->Unit(benchmark::kMillisecond);

// One mouse move of a drag of one element over a card of 200 or 10,000 in a shown view: the
// tracker moves the drag rectangle and Qt paints what the view asks for.
static void BM_DragOneElement(benchmark::State& state)
{
    ShownCardView shown(static_cast<int>(state.range(0)));
    CPlaketsDoc& document = shown.document;
    CElement& element = *shown.FrontElements()[state.range(0) / 2];
    document.AddToSelection(&element);
    shown.Paint();
    const Rect rect = element.GetRect();
    const Point grip((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    if (!document.tracker.TrackSelection(shown.view, grip, false))
        state.SkipWithError("the drag did not start");
    const DevicePoint start = shown.view.LogicalToDevicePoint(grip);
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 40;
        document.tracker.TrackMouseMove(shown.view, DevicePoint(start.x + step, start.y + step / 2));
        shown.Paint();
    }
    document.tracker.TrackCancel(shown.view);
}
BENCHMARK(BM_DragOneElement)->Arg(200)->Arg(10000)->Unit(benchmark::kMillisecond);
