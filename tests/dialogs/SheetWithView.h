#pragma once

#include "dialogs/ModelessPropSheet.h"
#include "document/PlaketsDoc.h"
#include "elements/KvImage.h"
#include "tests/dialogs/PageFixture.h"
#include "view/PlaketsView.h"

#include <QHBoxLayout>
#include <QImage>

#include <algorithm>
#include <memory>

// The sheet beside a real card view of a real document, as the main frame puts them together.
class SheetWithView : public ::testing::Test
{
protected:
    SheetWithView()
    {
        UnitType = 0;
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(cardView);
        layout->addWidget(sheet);
        window.resize(900, 900);
        previousLookup = ActiveCardView::Install([this] { return cardView; });
        IPropertiesSheet::Install(sheet);
    }
    ~SheetWithView() override
    {
        ActiveCardView::Install(previousLookup);
        IPropertiesSheet::Install(nullptr);
    }

    void SetUp() override { ShowActive(window); }

    template <class T>
    T* Add(std::unique_ptr<T> element, int side = 1)
    {
        T* added = element.get();
        element->side = side;
        document.elements.push_back(std::move(element));
        return added;
    }

    // As a click on the element does: it alone is selected and its pages are shown.
    void Select(CElement* element)
    {
        document.ClearSelection();
        document.AddToSelection(element);
        cardView->ShowElementProperties(element, false);
    }

    std::size_t UndoLevels() const
    {
        return std::size_t(std::count_if(document.undoLevels.begin(), document.undoLevels.end(),
                                         [](const auto& level) { return level.has_value(); }));
    }

    template <class T>
    T* Control(QWidget& page, const char* name)
    {
        sheet->Tabs()->setCurrentWidget(&page);
        T* found = page.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    CPlaketsDoc document;
    QWidget window;
    CPlaketsView* cardView = new CPlaketsView(&document, &window);
    CModelessPropSheet* sheet = new CModelessPropSheet(ElementType::Base, &window);
    ActiveCardView::Lookup previousLookup;
};

// A picture of one opaque colour, at (60, 60) on a card it fits.
inline std::unique_ptr<CKvImage> SolidPicture(int width, int height)
{
    QImage pixels(width, height, QImage::Format_ARGB32);
    pixels.fill(qRgba(0, 128, 255, 255));
    return std::make_unique<CKvImage>(Point(60, 60), pixels, 10000, 10000, false);
}
