#include "dialogs/ModelessPropSheet.h"
#include "dialogs/PropShape.h"
#include "document/PlaketsDoc.h"
#include "tests/support/SampleCard.h"
#include "view/ActiveCardView.h"
#include "view/PlaketsView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A card of 200 mixed elements in a shown card view, with the properties sheet beside it as the
// main frame installs it.
class CardWithSheet
{
public:
    CardWithSheet()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        AddSampleElements(document, 200);
        cardView = new CPlaketsView(&document, &window);
        sheet = new CModelessPropSheet(ElementType::Base, &window);
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(cardView);
        layout->addWidget(sheet);
        window.resize(1100, 900);
        window.show();
        QApplication::processEvents();
        IPropertiesSheet::Install(sheet);
        ActiveCardView::Install([this] { return cardView; });
    }
    ~CardWithSheet()
    {
        ActiveCardView::Install({});
        IPropertiesSheet::Install(nullptr);
    }

    void Select(CElement* element)
    {
        document.ClearSelection();
        document.AddToSelection(element);
        cardView->ShowElementProperties(element, false);
    }

    QTemporaryDir settings;
    CPlaketsDoc document;
    QWidget window;
    CPlaketsView* cardView;
    CModelessPropSheet* sheet;
};

} // namespace

// Selecting another element, of another kind each time: the sheet shows its pages and loads them.
static void BM_SelectAnotherElement(benchmark::State& state)
{
    CardWithSheet card;
    std::size_t next = 0;
    for (auto _ : state) {
        card.Select(card.document.elements[next].get());
        next = (next + 1) % card.document.elements.size();
    }
}
BENCHMARK(BM_SelectAnotherElement)->Unit(benchmark::kMillisecond);

// One apply from the Style page of a rectangle: the undo level of all 200 elements, the copy into
// the element and, with argument 1, the card view's repaint that follows.
static void BM_ApplyFromAPage(benchmark::State& state)
{
    CardWithSheet card;
    card.Select(card.document.elements.front().get());
    QPushButton* apply = card.sheet->StylePage().findChild<QPushButton*>(QStringLiteral("apply"));
    const bool repaint = state.range(0) == 1;
    for (auto _ : state) {
        apply->click();
        if (repaint)
            QApplication::processEvents();
    }
    // Without the repaint the requests pile up; they are not part of what is measured.
    QApplication::processEvents();
}
BENCHMARK(BM_ApplyFromAPage)->ArgName("repaint")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
