#pragma once

#include "app/ClickPane.h"

// The corner pane between the two rulers: four grey frames nested inside each other.
class CParentView : public CClickPane
{
    Q_OBJECT

public:
    explicit CParentView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
