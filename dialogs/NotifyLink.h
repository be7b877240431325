#pragma once

#include "framework/Colors.h"

#include <QString>

class CLabel;
class QWidget;

// The clickable labels of the Image page and the symbol dialog: a link in notify mode, so that a
// click (or an assistive tool's press) reaches the parent as CLabel::notified with the control
// id; Arial, not bold, in the given colours and size, under the pointing hand. The label is shown
// and its accessible name is the given name.
CLabel* CreateNotifyLink(const QString& text, const QString& accessibleName, int controlId, QWidget* parent,
                         COLORREF textColor, COLORREF background, int points);
