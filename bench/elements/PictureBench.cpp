/*
 * Times CKvImage and LoadImageFile on a 4000 x 3000 photo: inserting a picture, applying edge
 * effects with a shadow, stepping a brightness preview and loading a JPEG. Photo() builds the
 * picture once from seeded noise and the benchmarks share it by const reference. The edge
 * benchmark sets the picture again before each effect with the clock paused, whereas the preview
 * benchmark sets it once and then applies the effect again and again in preview mode.
 */
#include "elements/ImageEffectId.h"
#include "elements/ImageEffectParams.h"
#include "elements/KvImage.h"
#include "elements/LoadImageFile.h"

#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int pictureWidth = 4000;
constexpr int pictureHeight = 3000;

// A photo-sized picture of noise with a transparent band, so that every transparency step runs.
const QImage& Photo()
{
    static const QImage photo = [] {
        QRandomGenerator random(7);
        QImage image(pictureWidth, pictureHeight, QImage::Format_ARGB32);
        for (int y = 0; y < pictureHeight; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            // The conditional binds last, so the alpha bits are set just for the noise: rows 0 to
            // 99 are 0, fully transparent, and rows from 100 on are opaque.
            for (int x = 0; x < pictureWidth; ++x)
                line[x] = y < 100 ? 0 : random.generate() | 0xFF000000u;
        }
        return image;
    }();
    return photo;
}

void InsertWithColourKey(benchmark::State& state)
{
    for (auto _ : state) {
        // The picture is built and destroyed within the iteration, so both are part of the time.
        const CKvImage picture(Point(60, 60), Photo(), 350, 200, true);
        benchmark::DoNotOptimize(picture.picture->constBits());
    }
    state.SetItemsProcessed(state.iterations() * pictureWidth * pictureHeight);
}
BENCHMARK(InsertWithColourKey)->Unit(benchmark::kMillisecond);

// A translucent picture with a transparent band takes every step around the edge effect itself.
void EdgeEffectWithShadow(benchmark::State& state)
{
    CKvImage picture;
    ImageEffectParams params;
    params.value1 = 15;
    params.sideLeft = params.sideTop = params.sideRight = params.sideBottom = 1;
    params.shadow = 1;
    for (auto _ : state) {
        state.PauseTiming();
        // The effect changes the picture, so the pixels and the opacity are put back before each
        // run, outside the measured time.
        picture.SetPicture(Photo());
        picture.opacity = 128;
        state.ResumeTiming();
        picture.ApplyEffect(int(state.range(0)), params);
        benchmark::DoNotOptimize(picture.picture->constBits());
    }
}
BENCHMARK(EdgeEffectWithShadow)
    ->Arg(EFFECT_TORN_EDGES)
    ->Arg(EFFECT_SAW_EDGES)
    ->Arg(EFFECT_SHARKTOOTH_EDGES)
    ->Arg(EFFECT_WAVE_EDGES)
    ->Unit(benchmark::kMillisecond);

// One live preview step of an effect dialog: back to the pixels before the dialog, then the effect.
void PreviewStep(benchmark::State& state)
{
    CKvImage picture;
    picture.SetPicture(Photo());
    // Preview mode starts after the picture is set and before the loop, so the steps need no reset
    // of their own.
    picture.SetPreviewMode(CKvImage::previewStart);
    ImageEffectParams params;
    params.value1 = 40;
    for (auto _ : state) {
        picture.ApplyEffect(EFFECT_BRIGHTNESS, params);
        benchmark::DoNotOptimize(picture.picture->constBits());
    }
    state.SetItemsProcessed(state.iterations() * pictureWidth * pictureHeight);
}
BENCHMARK(PreviewStep)->Unit(benchmark::kMillisecond);

void LoadJpegPhoto(benchmark::State& state)
{
    // The folder is deleted with its contents when this object goes out of scope, so it has to
    // outlive the loop that reads the file.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("photo.jpg"));
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    // Encoding happens here, before the loop, so the loop measures loading alone. If the write
    // fails, the benchmark is reported as an error and the loop is not entered.
    if (!writer.write(Photo())) {
        state.SkipWithError("cannot write the photo");
        return;
    }
    for (auto _ : state) {
        const QImage photo = LoadImageFile(path);
        benchmark::DoNotOptimize(photo.constBits());
    }
}
BENCHMARK(LoadJpegPhoto)->Unit(benchmark::kMillisecond);

} // namespace
