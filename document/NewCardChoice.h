#pragma once

#include <QString>

#include <cstdint>

// What the new-card dialog is given and gives back: the template and background chosen (full paths,
// empty for none), the card size in inches, the card size of the template last previewed, and the
// dialog's boxes. The new-card flow runs it through ModalDialog<NewCardChoice>.
struct NewCardChoice
{
    QString templatePath;
    QString backgroundPath;
    float cardWidth = 3.5f; // inches
    float cardHeight = 2.0f;
    std::int32_t templateWidth = 0; // 1/100 inch
    std::int32_t templateHeight = 0;
    std::int32_t sizeMode = 1; // 0 a standard size, 1 a custom size
    std::int32_t blankDocument = 0;
    std::int32_t twoSided = 0;
};
