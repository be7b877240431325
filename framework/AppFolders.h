#pragma once

#include <QString>

// The program's folders. The program folder is computed afresh from the running program each
// time; the three start folders are set at start-up and each file dialog that uses one stores the
// path of the file last chosen back into it, so the next dialog starts there.
class AppFolders
{
public:
    // The folder of the running program (empty before the application object exists).
    static QString ProgramFolder();
    // A file or folder beside the program: ProgramFolder() + "/" + name.
    static QString BesideProgram(const QString& name);

    static QString graphicsFolder;    // start of the picture file dialog
    static QString backgroundsFolder; // start of the background-picture dialog
    static QString documentsFolder;   // start of Open, Save As and the export file dialogs
};
