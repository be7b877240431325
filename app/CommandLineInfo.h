#pragma once

#include <QString>
#include <QStringList>

// The program's command line: a card file to open, or a file to print (/p file) or to print on a
// given printer (/pt file printer driver port). Without an argument a new card is made.
class CCommandLineInfo
{
public:
    enum ShellCommand
    {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
    };

    // arguments without the program's own name.
    static CCommandLineInfo Parse(const QStringList& arguments);

    ShellCommand shellCommand = FileNew;
    QString fileName;
    QString printerName;
    QString driverName;
    QString portName;
};
