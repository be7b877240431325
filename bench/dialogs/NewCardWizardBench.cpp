#include "dialogs/NewCardWizard.h"
#include "framework/RecordingMessageBox.h"

#include <QPixmap>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The new-card dialog from construction to its first preview painted, with the templates and
// backgrounds the program ships: the lists read from the folders, the first template read and
// drawn through a temporary document, the dialog painted once.
static void BM_NewCardDialogToFirstPreview(benchmark::State& state)
{
    // The temporary documents read the profile: keep the user's own settings out of it.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    RecordingMessageBox messages;
    for (auto _ : state) {
        CNewCardWizard wizard;
        wizard.programFolder = QStringLiteral(QUILL_PROGRAM_DIR);
        wizard.InitOnce();
        benchmark::DoNotOptimize(wizard.grab());
    }
}
BENCHMARK(BM_NewCardDialogToFirstPreview)->Unit(benchmark::kMillisecond);

// Choosing another template once the dialog is open.
static void BM_NewCardDialogPreviewOfATemplate(benchmark::State& state)
{
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    RecordingMessageBox messages;
    CNewCardWizard wizard;
    wizard.programFolder = QStringLiteral(QUILL_PROGRAM_DIR);
    wizard.InitOnce();
    for (auto _ : state)
        wizard.RenderPreview(wizard.templatePath, wizard.backgroundPath);
}
BENCHMARK(BM_NewCardDialogPreviewOfATemplate)->Unit(benchmark::kMillisecond);
