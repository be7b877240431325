#pragma once

#include <functional>

class QPrinter;

// The system's print dialog and print preview, through the current instance: the program
// installs the one on widgets at start-up, tests install one that prints to a file. Until one is
// installed, a headless stand-in cancels the print dialog and shows no preview.
class IPrinterDialogs
{
public:
    // Draws every page of the job on the printer, starting new pages itself.
    using PaintPages = std::function<void(QPrinter& printer)>;

    virtual ~IPrinterDialogs() = default;

    // Lets the user choose the printer, the pages from 1 to lastPage and the copies on printer;
    // false when the user cancels.
    virtual bool RunPrintDialog(QPrinter& printer, int lastPage) = 0;
    // Shows the pages paint draws, on printer, until the user closes the preview.
    virtual void RunPrintPreview(QPrinter& printer, const PaintPages& paint) = 0;

    static IPrinterDialogs& Current();
    // Makes dialogs the current instance and returns the one it replaces; null puts the headless
    // stand-in back. The caller keeps ownership.
    static IPrinterDialogs* Install(IPrinterDialogs* dialogs);
};
