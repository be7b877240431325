#pragma once

#include <QApplication>
#include <QDialog>

// The runner of ModalDialog<Data> for a dialog that derives from its data record: the dialog
// starts from the record over the active window and, on OK, gives its values back.
template <class Dialog, class Data>
bool RunRecordDialog(Data& data)
{
    Dialog dialog(data, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data = dialog;
    return true;
}
