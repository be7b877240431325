#include "document/PlaketsDoc.h"
#include "elements/KvImage.h"
#include "tests/support/SampleCard.h"

#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

// Recording an undo level of a card of 200 elements and two 2000 x 1500 pictures, as every move
// or colour change does: the pictures' pixels are shared with the level, not copied. The second
// run records the level before an image effect, which copies the picture pixels.
static void BM_PushUndo(benchmark::State& state)
{
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    CPlaketsDoc document;
    AddSampleElements(document, 200);
    QImage photo(2000, 1500, QImage::Format_ARGB32);
    photo.fill(qRgba(40, 90, 160, 255));
    for (const Point from : {Point(60, 60), Point(120, 90)})
        document.elements.push_back(std::make_unique<CKvImage>(from, photo, 350, 200, false));
    const int deepCopyPictures = static_cast<int>(state.range(0));
    for (auto _ : state) {
        document.PushUndo(deepCopyPictures);
        benchmark::DoNotOptimize(document.undoLevels.front()->data());
    }
}
BENCHMARK(BM_PushUndo)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
