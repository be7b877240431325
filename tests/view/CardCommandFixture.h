#pragma once

#include "document/PlaketsDoc.h"
#include "framework/RecordingMessageBox.h"
#include "tests/elements/ElementSamples.h"
#include "tests/support/CardElements.h"
#include "tests/support/RecordingSheet.h"
#include "view/PlaketsView.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

// A card view on its own document, with its message boxes and properties pane recorded; the
// commands run as the frame's command route runs them.
class CardCommandTest : public ::testing::Test
{
protected:
    CElement* Add(std::unique_ptr<CElement> element, std::int32_t side = 1)
    {
        return AddToCard(document, std::move(element), side);
    }
    CElement* AddRectangle(const Rect& rect, std::int32_t side = 1)
    {
        return Add(std::make_unique<CRectangle>(rect.TopLeft(), rect.BottomRight()), side);
    }
    CElement* AddBackground(std::int32_t side = 1)
    {
        return Add(std::make_unique<CBkgImage>(SamplePicture(), document.cardWidth, document.cardHeight),
                   side);
    }
    // Selected one after the other: the last one given heads the selection list.
    void Select(std::initializer_list<CElement*> elements)
    {
        for (CElement* element : elements)
            document.AddToSelection(element);
    }

    // The elements in drawing order.
    std::vector<const CElement*> Order() const
    {
        std::vector<const CElement*> order;
        for (const auto& element : document.elements)
            order.push_back(element.get());
        return order;
    }

    bool Run(int id) { return view.OnCommand(id); }

    RecordingMessageBox messages;
    RecordingSheet sheet;
    CPlaketsDoc document;
    CPlaketsView view{&document};
};
