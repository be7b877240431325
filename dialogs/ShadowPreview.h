#pragma once

#include "elements/ShadowParams.h"

#include <QWidget>

// The shadow dialog's preview: a white square with a black outline over its shadow, offset by the
// shadow's depths at one pixel per card unit.
class CShadowPreview : public QWidget
{
    Q_OBJECT

public:
    static constexpr int squareSide = 50;

    explicit CShadowPreview(QWidget* parent = nullptr);

    void Show(const ShadowParams& shadow);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShadowParams shown;
};
