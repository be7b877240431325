/*
 * Fills the hooks through which the program asks for its dialogs, and on destruction empties them
 * or puts the earlier file dialog back. The two start-up dialogs use no hook: each call builds a
 * new one and runs it modally over the active window.
 */
#include "app/ProgramDialogs.h"

#include "dialogs/DataDialog.h"
#include "dialogs/NewCardWizard.h"
#include "dialogs/OptionsSheet.h"
#include "dialogs/PubSizeDlg.h"
#include "dialogs/TipOfTheDayDlg.h"
#include "dialogs/UserProfileEntry.h"
#include "framework/ModalDialog.h"

#include <QApplication>

CProgramDialogs::CProgramDialogs()
    : previousFileDialog(IFileDialog::Install(&fileDialog))
{
    ModalDialog<NewCardChoice>::Install(RunDataDialog<CNewCardWizard, NewCardChoice>);
    ModalDialog<PublicationSize>::Install(RunDataDialog<CPubSizeDlg, PublicationSize>);
    ModalDialog<GeneralOptions>::Install(COptionsSheet::Run);
}

CProgramDialogs::~CProgramDialogs()
{
    ModalDialog<GeneralOptions>::Install({});
    ModalDialog<PublicationSize>::Install({});
    ModalDialog<NewCardChoice>::Install({});
    IFileDialog::Install(previousFileDialog);
}

void CProgramDialogs::ShowUserProfile()
{
    CUserProfileEntry profile(QApplication::activeWindow());
    profile.exec();
}

std::optional<bool> CProgramDialogs::ShowTipOfTheDay()
{
    CTipOfTheDayDlg tip(QApplication::activeWindow());
    tip.exec();
    // Read once the modal loop has ended, however the tip was closed, so the result here is never
    // empty.
    return tip.showTip != 0;
}
