#pragma once

#include "dialogs/Dialog.h"
#include "view/PublicationSize.h"

#include <optional>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QRadioButton;

// "Change Publication Size": swap the card's width and height, or give a new width and height in
// inches (0.05 to 25) or centimetres (0.13 to 63.5). The caller sets the old size; after OK the
// new size is in hundredths of an inch.
class CPubSizeDlg : public CDialog, public PublicationSize
{
    Q_OBJECT

public:
    explicit CPubSizeDlg(QWidget* parent = nullptr);

    // A typed size in hundredths of an inch, truncated (a hair below a whole hundredth counts as
    // that hundredth, so 2.01 inches is 201); nothing when it lies outside the unit's bounds.
    static std::optional<std::int32_t> Hundredths(double value, bool centimetres);

    void OnBnClickedInterchange();
    void OnBnClickedApplyNewSize();
    // Accepts and ends the dialog, or refuses a size out of bounds with a message and stays open.
    void OnBnClickedOk();

protected:
    void OnInitDialog() override;

private:
    void DoDataExchange(bool save);

    QRadioButton* interchange;
    QRadioButton* applyNewSize;
    QButtonGroup* modes;
    QLineEdit* widthField;
    QLineEdit* heightField;
    QComboBox* unitList;
};
