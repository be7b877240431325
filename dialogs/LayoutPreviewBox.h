#pragma once

#include "output/LayoutPreview.h"

#include <QGroupBox>

#include <functional>

// The print options dialog's "Layout Preview" group box, which paints the sheet that its source
// describes at every paint, inside its own frame.
class CLayoutPreviewBox : public QGroupBox
{
    Q_OBJECT

public:
    CLayoutPreviewBox(const QString& title, std::function<LayoutPreview()> source, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<LayoutPreview()> source;
};
