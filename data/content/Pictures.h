#pragma once

#include <QImage>
#include <QString>

#include <vector>

// A picture the program ships, with the file name it is saved under.
struct PictureFile
{
    QString fileName;
    QImage picture;
};

// The background pictures, at 300 pixels per inch of a 3.5 x 2 inch card.
std::vector<PictureFile> BackgroundPictures();
// Small pictures with transparent surroundings, to insert into cards.
std::vector<PictureFile> GraphicsPictures();
// The picture of that file name among the ones above; a null image when there is none.
QImage FindPicture(const std::vector<PictureFile>& pictures, const QString& fileName);
