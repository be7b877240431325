#include "document/PlaketsDoc.h"
#include "framework/CommandIds.h"
#include "tests/support/SampleCard.h"
#include "view/PlaketsView.h"

#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Copying the selected elements of a card of mixed elements to the clipboard and pasting them
// back, as Ctrl+C and Ctrl+V do: the payload written and read through the offscreen platform's
// clipboard, the undo level recorded, the pasted elements placed and selected.
static void BM_CopyAndPasteElements(benchmark::State& state)
{
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    CPlaketsDoc document;
    const auto count = std::size_t(state.range(0));
    AddSampleElements(document, int(count));
    for (const auto& element : document.elements)
        element->side = 1;
    CPlaketsView view(&document);
    const auto selectOriginals = [&] {
        document.ClearSelection();
        for (const auto& element : document.elements)
            document.AddToSelection(element.get());
    };
    selectOriginals();
    for (auto _ : state) {
        view.OnCommand(CommandId::EditCopy);
        view.OnCommand(CommandId::EditPaste);
        state.PauseTiming();
        document.elements.resize(count);
        document.ClearHistory();
        selectOriginals();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyAndPasteElements)->Arg(200)->Unit(benchmark::kMillisecond);
