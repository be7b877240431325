#pragma once

// Puts the printing dialogs on screen: the print options, layout edit and print-ways dialogs
// behind their modal-dialog seams and Qt's print dialog and print preview behind
// IPrinterDialogs. The program calls it once at start-up.
void InstallPrintingDialogs();
