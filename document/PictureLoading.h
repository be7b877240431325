#pragma once

#include <QImage>
#include <QString>

// Reads a picture file that the user chose (LoadImageFile). When it cannot be read or decoded,
// the user is told so and a null image comes back, so nothing empty is ever inserted.
QImage LoadChosenPicture(const QString& path);
