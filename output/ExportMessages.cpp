/*
 * Turns paths into Windows-1252 text with native separators for messages, and shows the shared
 * error box for unexpected failures.
 */
#include "output/ExportMessages.h"

#include "framework/MessageBox.h"
#include "framework/Windows1252.h"

#include <QDir>

std::string DisplayPath(const QString& path)
{
    return Windows1252::FromQString(QDir::toNativeSeparators(path));
}

void ShowUnexpectedError()
{
    ShowMessageBox("Unexpected Error occurred... \nPlease close and re-open the application and try again!",
                   IMessageBox::Buttons::ok, IMessageBox::Icon::error);
}
