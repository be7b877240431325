#pragma once

#include <QLatin1String>
#include <QSize>

#include <utility>

class QWidget;

// Dialogs are laid out in dialog units: a quarter of the average character width across and an
// eighth of the character height down, in the dialog's own font, so a layout keeps its
// proportions with any font.
QSize DialogUnits(const QWidget& dialog, int width, int height);

// Puts a control of the dialog (its direct child) at x, y with the given size, all in dialog
// units; a height of 0 keeps the control's own height (drop-down lists).
void PlaceControl(QWidget& control, int x, int y, int width, int height);

// A new control of the dialog, made from the arguments (its text, mostly) and the dialog as its
// parent, named for tests and placed in dialog units.
template <class Control, class... Arguments>
Control* AddControl(QWidget& dialog, const char* objectName, int x, int y, int width, int height,
                    Arguments&&... arguments)
{
    auto* control = new Control(std::forward<Arguments>(arguments)..., &dialog);
    control->setObjectName(QLatin1String(objectName));
    PlaceControl(*control, x, y, width, height);
    return control;
}
