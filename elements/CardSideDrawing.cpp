#include "elements/CardSideDrawing.h"

#include "elements/ElementType.h"

void DrawCardSide(QPainter& painter, const ElementList& elements, std::int32_t side, const CardLayout& layout,
                  const std::function<void()>& afterBackground)
{
    for (const std::unique_ptr<CElement>& element : elements) {
        if (element->side == side)
            element->DrawInCell(painter, layout);
        if (afterBackground && element->typeCode == ElementType::BkgImage)
            afterBackground();
    }
}
