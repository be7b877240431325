#include "dialogs/PropertyDialogs.h"

#include "dialogs/ColorDialogChoice.h"
#include "dialogs/ShadowDlg.h"
#include "framework/ModalDialog.h"

#include <QApplication>
#include <QColorDialog>

void InstallPropertyDialogs()
{
    ModalDialog<ShadowSettings>::Install(&CShadowDlg::Run);
    ModalDialog<ColorDialogChoice>::Install([](ColorDialogChoice& choice) {
        const QColor chosen =
            QColorDialog::getColor(ColorRefToQColor(choice.color), QApplication::activeWindow());
        if (!chosen.isValid())
            return false;
        choice.color = QColorToColorRef(chosen);
        return true;
    });
}
