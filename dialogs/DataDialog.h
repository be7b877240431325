#pragma once

#include <QApplication>
#include <QDialog>

#include <type_traits>

// Runs a dialog that derives from its data record over the active window: the dialog starts from
// the caller's record (handed to its constructor when it takes one, else assigned before it runs)
// and, on OK, hands its record back. The runner behind ModalDialog<Data> for such dialogs.
template <class Dialog, class Data>
bool RunDataDialog(Data& data)
{
    const auto run = [&data](Dialog& dialog) {
        if (dialog.exec() != QDialog::Accepted)
            return false;
        data = static_cast<const Data&>(dialog);
        return true;
    };
    if constexpr (std::is_constructible_v<Dialog, const Data&, QWidget*>) {
        Dialog dialog(data, QApplication::activeWindow());
        return run(dialog);
    } else {
        Dialog dialog(QApplication::activeWindow());
        static_cast<Data&>(dialog) = data;
        return run(dialog);
    }
}
