// Writes the content that ships beside the program: the card templates (through the program's own
// template writer), the background pictures, the pictures to insert and the sample cards. With
// --preview, also a picture of every template and sample side, for looking at them.

#include "data/content/CardDesign.h"
#include "data/content/Pictures.h"
#include "document/PlaketsDoc.h"
#include "elements/CardSideDrawing.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

namespace {

bool Fail(const QString& what)
{
    std::fprintf(stderr, "quillcontent: %s\n", qPrintable(what));
    return false;
}

bool MakeFolder(const QString& folder)
{
    return QDir().mkpath(folder) || Fail(QStringLiteral("cannot make ") + folder);
}

bool SavePictures(const std::vector<PictureFile>& pictures, const QString& folder)
{
    if (!MakeFolder(folder))
        return false;
    for (const PictureFile& file : pictures) {
        const QString path = folder + QLatin1Char('/') + file.fileName;
        // A quality for JPEG; PNG takes its default compression.
        const int quality = file.fileName.endsWith(QLatin1String(".jpg")) ? 92 : -1;
        if (!file.picture.save(path, nullptr, quality))
            return Fail(QStringLiteral("cannot write ") + path);
    }
    return true;
}

// A fresh document of the design's card size with the design's elements.
std::unique_ptr<CPlaketsDoc> Build(const CardDesign& design)
{
    auto document = std::make_unique<CPlaketsDoc>();
    document->cardWidth = design.width;
    document->cardHeight = design.height;
    document->cardWidthFine = design.width * 1000;
    document->cardHeightFine = design.height * 1000;
    design.build(*document);
    return document;
}

// Each side of the card as the new-card preview draws it, three pixels per card unit.
void SavePreview(const CPlaketsDoc& document, const QString& folder, const QString& name)
{
    constexpr double scale = 3;
    for (int side = 1; side <= (document.sideCount == 2 ? 2 : 1); ++side) {
        QImage picture(int(document.cardWidth * scale), int(document.cardHeight * scale),
                       QImage::Format_ARGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.translate(-50, -50);
        DrawCardSide(painter, document.elements, side);
        painter.end();
        picture.save(folder + QLatin1Char('/') + name + (side == 1 ? QString() : QStringLiteral(" (back)")) +
                     QStringLiteral(".png"));
    }
}

bool WriteCards(const std::vector<CardDesign>& designs, const QString& folder, bool templates,
                const QString& previews)
{
    if (!MakeFolder(folder))
        return false;
    for (const CardDesign& design : designs) {
        const std::unique_ptr<CPlaketsDoc> document = Build(design);
        const QString path = folder + QLatin1Char('/') + design.name + (templates ? ".qlt" : ".qlf");
        try {
            if (templates)
                document->LoadOrSaveTemplate(path, QString(), false);
            else if (!document->OnSaveDocument(path))
                return Fail(QStringLiteral("cannot write ") + path);
        } catch (...) {
            return Fail(QStringLiteral("cannot write ") + path);
        }
        if (previews.isEmpty())
            continue;
        // A template previews as a new card shows it: with the sample profile filled in.
        for (const auto& element : document->elements)
            document->FillPlaceholders(element.get());
        SavePreview(*document, previews, design.name);
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: quillcontent <program folder> [--preview <folder>]\n");
        return 2;
    }
    // The documents read the user's profile when they are made: never the builder's own settings.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillmark content"));

    const QDir program(arguments[1]);
    const int previewAt = int(arguments.indexOf(QStringLiteral("--preview")));
    const QString previews =
        previewAt > 0 && previewAt + 1 < arguments.size() ? arguments[previewAt + 1] : QString();
    if (!previews.isEmpty() && !MakeFolder(previews))
        return 1;
    const bool written =
        SavePictures(BackgroundPictures(), program.filePath(QStringLiteral("Backgrounds"))) &&
        SavePictures(GraphicsPictures(), program.filePath(QStringLiteral("Graphics"))) &&
        WriteCards(TemplateDesigns(), program.filePath(QStringLiteral("Templates")), true, previews) &&
        WriteCards(SampleDesigns(), program.filePath(QStringLiteral("Samples")), false, previews);
    return written ? 0 : 1;
}
