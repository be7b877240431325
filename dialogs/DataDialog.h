#pragma once

#include <QApplication>
#include <QDialog>

// Runs a dialog that derives from its data record: the dialog starts from the caller's record
// and, on OK, hands its record back. The runner behind ModalDialog<Data> for such dialogs.
template <class Dialog, class Data>
bool RunDataDialog(Data& data)
{
    Dialog dialog(QApplication::activeWindow());
    static_cast<Data&>(dialog) = data;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data = static_cast<const Data&>(dialog);
    return true;
}
