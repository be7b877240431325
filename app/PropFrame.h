#pragma once

#include <QDockWidget>

class CModelessPropSheet;

// The docked "Properties" pane on the right of the main frame, host of the properties sheet.
// Closing it only hides it: the pane and its contents live as long as the frame.
class CPropFrame : public QDockWidget
{
    Q_OBJECT

public:
    explicit CPropFrame(QWidget* parent);

    CModelessPropSheet* Sheet() const { return sheet; }

    QSize sizeHint() const override;

private:
    CModelessPropSheet* sheet;
};
