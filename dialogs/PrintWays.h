#pragma once

#include "output/PrintWaysChoice.h"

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

    // The dialog always offers printing from the program first.
    explicit CPrintWays(const PrintWaysChoice& choice = {}, QWidget* parent = nullptr);

    void OnOK();
};
