/*
 * Connects settings types to the dialogs that edit them, so that a page can open one through
 * ModalDialog with the settings type alone.
 */
#include "dialogs/PropertyDialogs.h"

#include "dialogs/ColorDialogChoice.h"
#include "dialogs/EdgeEffectsDlg.h"
#include "dialogs/ShadowDlg.h"
#include "dialogs/SliderOneDlg.h"
#include "dialogs/TextEntryDlg.h"
#include "framework/ModalDialog.h"

#include <QApplication>
#include <QColorDialog>

void InstallPropertyDialogs()
{
    ModalDialog<ShadowSettings>::Install(&CShadowDlg::Run);
    ModalDialog<SliderEffectSettings>::Install(&CSliderOneDlg::Run);
    ModalDialog<EdgeEffectSettings>::Install(&CEdgeEffectsDlg::Run);
    ModalDialog<SymbolEntry>::Install(&CTextEntryDlg::Run);
    ModalDialog<ColorDialogChoice>::Install([](ColorDialogChoice& choice) {
        // A cancelled colour dialog returns an invalid colour; choice.color then keeps its old
        // value and the caller gets false.
        const QColor chosen =
            QColorDialog::getColor(ColorRefToQColor(choice.color), QApplication::activeWindow());
        if (!chosen.isValid())
            return false;
        choice.color = QColorToColorRef(chosen);
        return true;
    });
}
