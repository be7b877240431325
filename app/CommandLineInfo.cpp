#include "app/CommandLineInfo.h"

namespace {

// A flag starts with '-' or '/'; a path that merely starts with '/' is a file name.
QString FlagOf(const QString& argument)
{
    if (argument.size() < 2 || (argument[0] != QLatin1Char('-') && argument[0] != QLatin1Char('/')))
        return {};
    const QString flag = argument.mid(1).toLower();
    static const QStringList known = {QStringLiteral("p"), QStringLiteral("pt"), QStringLiteral("dde")};
    return known.contains(flag) ? flag : QString();
}

} // namespace

CCommandLineInfo CCommandLineInfo::Parse(const QStringList& arguments)
{
    CCommandLineInfo info;
    int parameter = 0;
    for (const QString& argument : arguments) {
        const QString flag = FlagOf(argument);
        if (flag == QStringLiteral("p")) {
            info.shellCommand = FilePrint;
        } else if (flag == QStringLiteral("pt")) {
            info.shellCommand = FilePrintTo;
        } else if (flag == QStringLiteral("dde")) {
            info.shellCommand = FileDDE;
        } else {
            // The first parameter is the file; /pt takes printer, driver and port after it.
            switch (parameter++) {
            case 0:
                info.fileName = argument;
                if (info.shellCommand == FileNew)
                    info.shellCommand = FileOpen;
                break;
            case 1:
                info.printerName = argument;
                break;
            case 2:
                info.driverName = argument;
                break;
            case 3:
                info.portName = argument;
                break;
            default:
                break;
            }
        }
    }
    return info;
}
