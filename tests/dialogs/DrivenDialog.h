#pragma once

#include "dialogs/PageSlider.h"
#include "framework/ModalDialog.h"
#include "tests/dialogs/PageFixture.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include <functional>
#include <vector>

// Answers a nested dialog with the real one: shown on the record, without an event loop of its
// own, and worked by the test's script as a user works it; the script ends it (OK, Cancel, Escape,
// the close box). A dialog the script leaves open counts as cancelled.
template <class Dialog, class Record>
class DrivenDialog
{
public:
    using Script = std::function<void(Dialog&)>;

    explicit DrivenDialog(Script script)
    {
        previous = ModalDialog<Record>::Install([this, script](Record& record) {
            opened.push_back(record);
            Dialog dialog;
            static_cast<Record&>(dialog) = record;
            dialog.InitOnce();
            ShowActive(dialog);
            script(dialog);
            if (dialog.isVisible())
                dialog.reject();
            if (dialog.result() != QDialog::Accepted)
                return false;
            record = static_cast<const Record&>(dialog);
            return true;
        });
    }
    ~DrivenDialog() { ModalDialog<Record>::Install(previous); }
    DrivenDialog(const DrivenDialog&) = delete;
    DrivenDialog& operator=(const DrivenDialog&) = delete;

    // The record of each dialog opened, as the caller filled it.
    std::vector<Record> opened;

private:
    typename ModalDialog<Record>::Runner previous;
};

// The ways a user ends a dialog.
enum class DialogEnd
{
    ok,
    cancel,
    escape,
    closeBox,
};

inline const char* DialogEndName(DialogEnd end)
{
    switch (end) {
    case DialogEnd::ok:
        return "OK";
    case DialogEnd::cancel:
        return "Cancel";
    case DialogEnd::escape:
        return "Escape";
    case DialogEnd::closeBox:
    default:
        return "close box";
    }
}

// Ends the dialog as the user would: a click on OK or Cancel, Escape on the focused control, or the
// window's close box.
inline void EndDialog(QDialog& dialog, DialogEnd end)
{
    switch (end) {
    case DialogEnd::ok:
    case DialogEnd::cancel: {
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QPushButton* button =
            buttons ? buttons->button(end == DialogEnd::ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
                    : dialog.findChild<QPushButton*>(end == DialogEnd::ok ? "ok" : "cancel");
        Click(button);
        break;
    }
    case DialogEnd::escape:
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, Qt::Key_Escape);
        break;
    case DialogEnd::closeBox:
        dialog.close();
        break;
    }
}

// The first slider of an effect dialog: the slider dialog's first (middle) one, or the edge
// dialog's size.
inline CPageSlider* FirstEffectSlider(QDialog& dialog)
{
    auto* slider = dialog.findChild<CPageSlider*>(QStringLiteral("slider1"));
    return slider ? slider : dialog.findChild<CPageSlider*>(QStringLiteral("size"));
}
