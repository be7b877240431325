#include "app/MainFrame.h"
#include "app/PlaketsApp.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

// Start-up from the application object to a shown, painted main frame with its first document
// window (the program's own work, without loading the process and its libraries).
static void BM_StartupToShownFrame(benchmark::State& state)
{
    // The frame writes its window rectangle: keep the user's own settings out of it.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    for (auto _ : state) {
        CPlaketsApp app;
        app.InitInstance({});
        while (!app.MainFrame()->windowHandle() || !app.MainFrame()->windowHandle()->isExposed())
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        state.PauseTiming();
        app.MainFrame()->close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToShownFrame)->Unit(benchmark::kMillisecond);
