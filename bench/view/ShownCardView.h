#pragma once

#include "document/PlaketsDoc.h"
#include "tests/support/SampleCard.h"
#include "view/PlaketsView.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <vector>

// A card view of 800 x 600 pixels at 100 % over a card of sample elements, shown on the offscreen
// screen so that its paints happen as they do on a screen: Qt paints what the view asked for.
class ShownCardView
{
public:
    explicit ShownCardView(int elements)
    {
        AddSampleElements(document, elements);
        view.resize(800, 600);
        view.SetZoom(1.0f);
        view.show();
        Paint();
    }

    // Lets Qt paint what the view asked to repaint.
    static void Paint() { QCoreApplication::processEvents(); }

    std::vector<CElement*> FrontElements() const
    {
        std::vector<CElement*> front;
        for (const auto& element : document.elements)
            if (element->side == document.currentSide)
                front.push_back(element.get());
        return front;
    }

private:
    // The view writes its default settings: keep the user's own out of it.
    struct ScratchSettings
    {
        ScratchSettings()
        {
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        }
        QTemporaryDir folder;
    };
    ScratchSettings settings;

public:
    CPlaketsDoc document;
    CPlaketsView view{&document};
};
