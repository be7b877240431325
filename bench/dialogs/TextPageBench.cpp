#include "dialogs/ModelessPropSheet.h"
#include "elements/Text.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The properties sheet in a shown window, as the pane holds it.
class ShownSheet
{
public:
    ShownSheet()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        sheet = new CModelessPropSheet(ElementType::Base, &window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(sheet);
        window.resize(360, 800);
        window.show();
        QApplication::processEvents();
    }

    // What selecting the text does to the sheet, until the pages are on screen.
    void Show(CText& text)
    {
        sheet->ShowPagesFor(ElementType::Base);
        QApplication::processEvents();
        sheet->ShowPagesFor(text.typeCode);
        sheet->LoadTextPages(text);
        QApplication::processEvents();
    }

    QTemporaryDir settings;
    QWidget window;
    CModelessPropSheet* sheet;
};

enum class TextKind
{
    lines,    // lines of words, as a card holds them
    unbroken, // one run without a blank, such as a paste from another program can bring
    breaks,   // nothing but line breaks
};

std::string SampleText(std::size_t length, TextKind kind, char letter)
{
    std::string line;
    switch (kind) {
    case TextKind::lines:
        line = std::string(1, letter) + "arden and landscape design since 1980\r\n";
        break;
    case TextKind::unbroken:
        line = std::string(1, letter);
        break;
    case TextKind::breaks:
        line = "\r\n";
        break;
    }
    std::string text;
    while (text.size() < length)
        text += line;
    text.resize(length);
    return text;
}

} // namespace

// Selecting a text element: the Text page shows the whole text. Two texts take turns, so that
// every selection shows a text other than the one on the page.
static void BM_ShowTextPage(benchmark::State& state)
{
    ShownSheet shown;
    const auto length = std::size_t(state.range(0));
    const auto kind = TextKind(state.range(1));
    CText first(Point(60, 60), Point(260, 110));
    CText second(Point(60, 60), Point(260, 110));
    first.text = SampleText(length, kind, 'x');
    second.text = SampleText(length, kind, 'G');
    CText* next = &first;
    for (auto _ : state) {
        shown.Show(*next);
        next = next == &first ? &second : &first;
    }
}
BENCHMARK(BM_ShowTextPage)
    ->ArgNames({"characters", "kind"})
    ->ArgsProduct({{1000, 100000, 1000000},
                   {int(TextKind::lines), int(TextKind::unbroken), int(TextKind::breaks)}})
    ->Unit(benchmark::kMillisecond);
