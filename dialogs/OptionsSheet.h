#pragma once

#include "dialogs/Dialog.h"
#include "dialogs/OptionsGeneral.h"

// The "Options" sheet: its one page and OK and Cancel, no Apply.
class COptionsSheet : public CDialog
{
    Q_OBJECT

public:
    explicit COptionsSheet(QWidget* parent = nullptr);

    // The runner behind ModalDialog<GeneralOptions>: the page shows options and, on OK, hands them
    // back; true on OK.
    static bool Run(GeneralOptions& options);

    COptionsGeneral page;

protected:
    void OnInitDialog() override;

private:
    void OnOk();
};
