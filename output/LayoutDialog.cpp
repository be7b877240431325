/*
 * Passes a sheet layout through the print options dialog and back.
 */
#include "output/LayoutDialog.h"

#include "framework/ModalDialog.h"

bool RunLayoutDialog(PrintOptions& options, SheetLayout& layout)
{
    options.sheetLayout = layout;
    if (!ModalDialog<PrintOptions>::Run(options))
        return false;
    // Saved first, because the assignment below overwrites the whole layout, card size included.
    const std::int32_t cardWidth = layout.cardWidth;
    const std::int32_t cardHeight = layout.cardHeight;
    layout = options.sheetLayout;
    layout.cardWidth = cardWidth;
    layout.cardHeight = cardHeight;
    return true;
}
