/*
 * Flushes the settings and turns a failed write into a warning that names the file.
 */
#include "dialogs/SettingsWrite.h"

#include "framework/MessageBox.h"
#include "framework/Settings.h"
#include "framework/Windows1252.h"

#include <QDir>

bool ReportFailedWrite(Settings& settings, const std::string& what)
{
    if (settings.Sync())
        return true;
    // The message is a std::string, so the path has to be converted from QString.
    ShowMessageBox(what + " could not be saved in the settings file:\n" +
                       Windows1252::FromQString(QDir::toNativeSeparators(settings.FileName())),
                   IMessageBox::Buttons::ok, IMessageBox::Icon::warning);
    return false;
}
