/*
 * Times the pixel effects of CImageProcessor and the edge effects of CCommonLib on one 4000 x 3000
 * picture of seeded noise. Picture() builds that picture once and lends it out as a const
 * reference, so the runners work on copies of their own. RunEffect takes the effect as a callable
 * and runs it through a processor made for the picture's size, while RunEdgeEffect takes an effect
 * number and a size. Both restore the pixels with the clock paused, so the measured time is that
 * of the effect and not of the copying.
 */
#include "elements/CommonLib.h"
#include "elements/ImageEffectId.h"
#include "elements/ImageProcessor.h"
#include "framework/ClassicRandom.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr int pictureWidth = 4000;
constexpr int pictureHeight = 3000;

const QImage& Picture()
{
    static const QImage picture = [] {
        // The fixed seed gives the same noise in each run, which keeps timings comparable. The
        // random 32 bits fill the alpha channel too, so the pixels differ in opacity as well as in
        // colour.
        QRandomGenerator random(42);
        QImage image(pictureWidth, pictureHeight, QImage::Format_ARGB32);
        for (int y = 0; y < pictureHeight; ++y) {
            // The row address is asked for anew on each line, and the cast holds because ARGB32
            // keeps one pixel in 32 bits.
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < pictureWidth; ++x)
                line[x] = random.generate();
        }
        return image;
    }();
    return picture;
}

using Effect = std::function<void(CImageProcessor&, QImage&)>;

// Runs one effect on a fresh copy of the picture each time (grey pixels, for one, are skipped
// by the next grey effect).
void RunEffect(benchmark::State& state, const Effect& effect)
{
    // The deep copy gives the effect a buffer of its own; the shared picture must stay as it was
    // built, as later benchmarks start from it.
    QImage picture = Picture().copy();
    CImageProcessor processor(pictureWidth, pictureHeight);
    for (auto _ : state) {
        state.PauseTiming();
        processor.CopyPixels(picture, Picture());
        state.ResumeTiming();
        effect(processor, picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
    // One iteration counts as 12,000,000 items, so the reported rate is in pixels per second.
    state.SetItemsProcessed(state.iterations() * pictureWidth * pictureHeight);
}

// The weights add up to 15 - 8 = 7, the same 7 that Sharpen3x3 passes to Convolve; change both
// together.
const int sharpen[9] = {-1, -1, -1, -1, 15, -1, -1, -1, -1};
// Twenty-five ones, matching the size 5 and the 25 that Blur5x5 passes.
const int blur[25] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

void RunEdgeEffect(benchmark::State& state, int effect, int size)
{
    ClassicRandom random;
    // The conversion to RGB32 drops the random alpha and is done once, ahead of the loop.
    const QImage device = Picture().convertToFormat(QImage::Format_RGB32);
    for (auto _ : state) {
        state.PauseTiming();
        // An effect applied to its own result would measure another picture, so each iteration
        // starts from a new copy.
        QImage picture = device.copy();
        state.ResumeTiming();
        CCommonLib::ApplyEdgeEffect(picture, effect, size, SideLeft | SideTop | SideRight | SideBottom,
                                    0xFFFFFF, true, 0x6F6F6F, 5, 5, 2, random);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

} // namespace

BENCHMARK_CAPTURE(RunEffect, Brightness, [](CImageProcessor& p, QImage& i) {
    p.Brightness(i, 40);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, Contrast, [](CImageProcessor& p, QImage& i) {
    p.Contrast(i, 30);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, ColorBalance, [](CImageProcessor& p, QImage& i) {
    p.ColorBalance(i, 20, -30, 40);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, ToGray, [](CImageProcessor& p, QImage& i) {
    p.ToGray(i);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, ToBlackAndWhite, [](CImageProcessor& p, QImage& i) {
    p.ToBlackAndWhite(i, 100);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, Invert, [](CImageProcessor& p, QImage& i) {
    p.Invert(i);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, Solarize, [](CImageProcessor& p, QImage& i) {
    p.Solarize(i, 100);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, Blur5x5, [](CImageProcessor& p, QImage& i) {
    p.Convolve(i, blur, 5, 25, 0);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, Sharpen3x3, [](CImageProcessor& p, QImage& i) {
    p.Convolve(i, sharpen, 3, 7, 0);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, Emboss, [](CImageProcessor& p, QImage& i) {
    p.Emboss(i, 3, true);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, FadeEdges, [](CImageProcessor& p, QImage& i) {
    p.FadeEdges(i, 20, 15, 0xFFFFFF);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, BevelEdges, [](CImageProcessor& p, QImage& i) {
    p.BevelEdges(i, 12);
})->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(RunEdgeEffect, TornWithShadow, EFFECT_TORN_EDGES, 15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEdgeEffect, SawWithShadow, EFFECT_SAW_EDGES, 15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEdgeEffect, SharktoothWithShadow, EFFECT_SHARKTOOTH_EDGES, 15)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEdgeEffect, WaveWithShadow, EFFECT_WAVE_EDGES, 4)->Unit(benchmark::kMillisecond);
