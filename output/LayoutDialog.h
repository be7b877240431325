#pragma once

#include "output/PrintOptions.h"

// Runs the print options dialog (ModalDialog<PrintOptions>) over a sheet layout, as printing and
// the export options do: the dialog starts from the layout and, on OK, the layout takes the rows,
// columns, start cell, gaps, margins and sheet chosen, while its card keeps its size, whatever
// card the chosen paper stock was made for. The rest of the answer (the unit, sheets, marks and
// side) is in options. False, and the layout as it was, on Cancel.
bool RunLayoutDialog(PrintOptions& options, SheetLayout& layout);
