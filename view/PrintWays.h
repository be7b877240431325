#pragma once

#include "view/PrintWaysChoice.h"

#include <QDialog>

// Asks whether to print the cards from the program or to export a PDF or picture file first and
// print from that. OK sets the choice; closing the dialog otherwise cancels.
class CPrintWays : public QDialog, public PrintWaysChoice
{
    Q_OBJECT

public:
    enum ControlId
    {
        printHereButton = 1211,
        exportFirstButton = 1165,
        continueButton = 1,
    };

    explicit CPrintWays(QWidget* parent = nullptr);

    // Runs the dialog over the active window; true with the choice made on OK.
    static bool RunModal(PrintWaysChoice& choice);

    void OnOK();
};
