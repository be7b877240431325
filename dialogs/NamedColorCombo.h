#pragma once

#include "dialogs/ColorChooser.h"

#include <QComboBox>

// A drop-down list of the named colours, each with its swatch, and "More..." at the end, which
// opens the colour dialog and keeps the colour chosen there (or one loaded that has no name).
class CNamedColorCombo : public QComboBox, public IColorChooser
{
    Q_OBJECT

public:
    static constexpr int moreEntry = 10;

    explicit CNamedColorCombo(QWidget* parent = nullptr);

    QWidget& Control() override { return *this; }
    void LoadColor(ARGB color) override;
    ARGB SelectedColor() const override;

private:
    void SetEntryColor(int index, ARGB color);
    void OnSelectionChange(int index);
};
