// Picture files on hostile data: a file either gives no picture or one that a card file can
// hold, and whatever it gives can be inserted, keyed, cut and drawn.
#include "elements/ImageEffectId.h"
#include "elements/ImageEffectParams.h"
#include "elements/KvImage.h"
#include "elements/LoadImageFile.h"
#include "elements/PicturePixels.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QString& FilePath()
{
    static QString path;
    return path;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The image-format plugins are found through the application.
    static QCoreApplication application(*argc, *argv);
    static QTemporaryDir folder;
    FilePath() = folder.filePath(QStringLiteral("picture"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        QFile file(FilePath());
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QImage picture = LoadImageFile(FilePath());
    if (picture.isNull())
        return 0;
    if (picture.width() < 1 || picture.height() < 1 || picture.width() > PicturePixels::maxSide ||
        picture.height() > PicturePixels::maxSide)
        std::abort();

    CKvImage element(Point(60, 60), picture, 350, 200, true);
    if (element.picWidth != picture.width() || element.picHeight != picture.height())
        std::abort();
    // Cutting edges takes time in proportion to the picture. A short file can declare a picture of
    // millions of pixels, and cutting it under the sanitizers would test their speed, not the code.
    constexpr qint64 largestCutPicture = 1'000'000;
    if (qint64(picture.width()) * picture.height() <= largestCutPicture) {
        ImageEffectParams params;
        params.value1 = 3;
        params.sideTop = params.sideRight = params.sideBottom = 1;
        params.shadow = 1;
        element.ApplyEffect(EFFECT_SAW_EDGES, params);
    }
    QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    element.Draw(painter);
    return 0;
}
