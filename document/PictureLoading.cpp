/*
 * Decodes a picture file and, when the result is a null image, shows a warning naming the path
 * with native separators before handing that null image on for callers to test.
 */
#include "document/PictureLoading.h"

#include "elements/LoadImageFile.h"
#include "framework/MessageBox.h"
#include "framework/Windows1252.h"

#include <QDir>

QImage LoadChosenPicture(const QString& path)
{
    QImage picture = LoadImageFile(path);
    if (picture.isNull())
        ShowMessageBox("The picture " + Windows1252::FromQString(QDir::toNativeSeparators(path)) +
                           " cannot be read.\nThe file may be damaged, or hold a kind of picture that "
                           "cannot be opened here.",
                       IMessageBox::Buttons::ok, IMessageBox::Icon::warning);
    return picture;
}
