#pragma once

#include <QDialog>

// The program's modal dialogs are data holders: the caller constructs one, sets its members, runs
// it and reads the members after OK. OnInitDialog fills the controls from the members; it runs
// once, when the dialog first runs (a test may call it itself and then work the controls without
// running the dialog).
class CDialog : public QDialog
{
public:
    using QDialog::QDialog;

    int exec() override
    {
        InitOnce();
        return QDialog::exec();
    }

    void InitOnce()
    {
        if (initialised)
            return;
        initialised = true;
        OnInitDialog();
    }

protected:
    virtual void OnInitDialog() {}

private:
    bool initialised = false;
};
