#pragma once

#include "app/StartupDialogs.h"
#include "dialogs/ProgramFileDialog.h"

// The program's real dialogs behind the seams, installed while the object lives: the file dialogs
// (with the picture file dialog for requests that want a preview), the new-card dialog, the
// Options sheet and the card-size dialog; and, for start-up and the Edit My Profile command, the
// user profile dialog and the tip of the day.
class CProgramDialogs : public CStartupDialogs
{
public:
    CProgramDialogs();
    ~CProgramDialogs() override;
    CProgramDialogs(const CProgramDialogs&) = delete;
    CProgramDialogs& operator=(const CProgramDialogs&) = delete;

    void ShowUserProfile() override;
    std::optional<bool> ShowTipOfTheDay() override;

private:
    CProgramFileDialog fileDialog;
    IFileDialog* previousFileDialog;
};
