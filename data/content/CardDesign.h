#pragma once

#include <QString>

#include <functional>
#include <vector>

class CPlaketsDoc;

// One card the program ships: its file name without the extension, its size in hundredths of an
// inch and what puts its elements on a fresh document.
struct CardDesign
{
    QString name;
    int width = 350;
    int height = 200;
    std::function<void(CPlaketsDoc&)> build;
};

// The templates, whose texts are the profile's placeholders.
std::vector<CardDesign> TemplateDesigns();
// The finished sample cards, each filled with the profile of a business of its own.
std::vector<CardDesign> SampleDesigns();
