#pragma once

#include "dialogs/Dialog.h"
#include "document/UserProfile.h"

#include <array>
#include <string>

class QCheckBox;
class QWidget;

// "User Profile": the user's own card data, the 19 values of the settings section "UserProfile"
// that fill the placeholders of templates. OK saves every field as typed, whether the required
// ones are filled ("UserProfilePresent") and the "Don't show this again" box ("HideProfileDlg");
// Cancel saves nothing. The controls are the dialog's only state.
class CUserProfileEntry : public CDialog
{
    Q_OBJECT

public:
    using Values = std::array<std::string, UserProfile::fieldCount>;

    explicit CUserProfileEntry(QWidget* parent = nullptr);

    // Whether the values hold what a card needs: name, company, address, city and state, and at
    // least one telephone number, each more than white space.
    static bool HoldsRequiredData(const Values& values);

    void LoadProfile();
    // False when the settings could not be written (the user has been told).
    bool SaveProfile();
    void OnBnClickedOk();
    void OnBnClickedSummaryExample();
    void OnBnClickedSloganExample();

    // The field's text as stored: cp1252, line breaks as "\r\n".
    std::string FieldText(UserProfile::Field field) const;
    void SetFieldText(UserProfile::Field field, const std::string& text);

protected:
    void OnInitDialog() override;

private:
    void AddField(UserProfile::Field field, const char* label, int x, int y, int width, int height);

    std::array<QWidget*, UserProfile::fieldCount> edits{};
    QCheckBox* hideBox;
};
