#include "document/PlaketsDoc.h"
#include "tests/support/SampleCard.h"
#include "view/PlaketsView.h"

#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Repainting the card view at 100 % into an off-screen image, as every paint of the view does:
// a card of 200 mixed elements, and the empty card for the view's own share (desk, shadow, card
// and frame).
static void BM_RepaintCardView(benchmark::State& state)
{
    // The view writes its default settings: keep the user's own out of it.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    CPlaketsDoc document;
    AddSampleElements(document, static_cast<int>(state.range(0)));
    CPlaketsView view(&document);
    view.resize(800, 600);
    view.SetZoom(1.0f);
    QImage image(800, 600, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        view.OnDraw(painter);
    }
}
BENCHMARK(BM_RepaintCardView)->Arg(200)->Arg(0)->Unit(benchmark::kMillisecond);
