/*
 * Turns the card into picture files or a PDF. A command opens the options dialog, whose answer is
 * stored in the shared layout and the document before rendering starts, because rendering reads
 * the sheet from there. Each side is then drawn on a bitmap of its own, placed on a sheet if
 * asked, and saved; for a PDF these files are temporary pages that are bound together at the end.
 * Bitmaps that are too large are reported by an exception that ends the whole export with a
 * message.
 */
#include "output/CardExport.h"

#include "document/PlaketsDoc.h"
#include "elements/CardOrigin.h"
#include "elements/CardSideDrawing.h"
#include "framework/CommandIds.h"
#include "framework/DisplayUnit.h"
#include "framework/MessageBox.h"
#include "framework/ModalDialog.h"
#include "framework/WaitCursor.h"
#include "output/ExportFileName.h"
#include "output/ExportMessages.h"
#include "output/ExportOptions.h"
#include "output/ImageFileWriter.h"
#include "output/JobProgress.h"
#include "output/OutputView.h"
#include "output/PdfExport.h"
#include "output/SheetCellPixels.h"
#include "output/SheetForCard.h"
#include "output/TemporaryFiles.h"

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace {

// A factor of 1 stands for 100 dpi, so exports run from 100 to 600 dpi.
constexpr float lowestDpiFactor = 1.0f;
constexpr float highestDpiFactor = 6.0f;
// 1 GiB of 32-bit pixels: a letter sheet at 600 dpi is an eighth of it.
constexpr double largestBitmapPixels = 268435456.0;

// A bitmap the export could not make.
struct BitmapTooLarge
{
    // Kept as double, since a refused size may not fit an int.
    double width;
    double height;
};

// Cuts the fraction off just as NewBitmap does, so a PDF page has the size of its bitmap: 333
// units at 1.5 give 499, not 500.
int Pixels(std::int32_t cardUnits, float scale)
{
    return static_cast<int>(std::trunc(cardUnits * static_cast<double>(scale)));
}

// A 24-bit picture of the size in card units at the scale, at 100 s dots per inch.
QImage NewBitmap(std::int32_t width, std::int32_t height, float scale)
{
    // The size is worked out and checked in double, before the casts to int, so a huge sheet is
    // refused rather than overflowing. A card of 350 x 200 at scale 3 passes as 1050 x 600.
    const double pixelsWide = std::trunc(width * static_cast<double>(scale));
    const double pixelsHigh = std::trunc(height * static_cast<double>(scale));
    if (pixelsWide < 1 || pixelsHigh < 1 || pixelsWide * pixelsHigh > largestBitmapPixels)
        throw BitmapTooLarge{pixelsWide, pixelsHigh};
    QImage bitmap(static_cast<int>(pixelsWide), static_cast<int>(pixelsHigh), QImage::Format_RGB32);
    // QImage reports a failed allocation as a null image, which is treated like a size over the
    // limit.
    if (bitmap.isNull())
        throw BitmapTooLarge{pixelsWide, pixelsHigh};
    // Dots per inch times 100 centimetres, divided by the centimetres in an inch: scale 1 gives
    // 10000 / 2.54, rounded to 3937.
    const int dotsPerMeter =
        static_cast<int>(std::lround(100.0 * scale * 100.0 / DisplayUnit::centimetresPerInch));
    bitmap.setDotsPerMeterX(dotsPerMeter);
    bitmap.setDotsPerMeterY(dotsPerMeter);
    return bitmap;
}

void ShowTooLarge(const BitmapTooLarge& size)
{
    ShowMessageBox("A picture of " + std::to_string(static_cast<long long>(size.width)) + " x " +
                       std::to_string(static_cast<long long>(size.height)) +
                       " pixels cannot be made.\nPlease choose a lower DPI, or a smaller sheet with the "
                       "\"Change...\" button.",
                   IMessageBox::Buttons::ok, IMessageBox::Icon::warning);
}

// The alpha of the card's colour is dropped; QColor takes 255 when none is given.
QColor OpaqueColor(ARGB color)
{
    return QColor(ArgbRed(color), ArgbGreen(color), ArgbBlue(color));
}

} // namespace

// Both are kept as references, so the view and the layout must outlive this object.
CCardExport::CCardExport(IOutputView& view, SheetLayout& layout)
    : view(view)
    , layout(layout)
{}

bool CCardExport::OnCommand(int id)
{
    switch (id) {
    case CommandId::SaveAsImage:
        OnFileSaveAsImage();
        return true;
    case CommandId::ExportAsPdf:
        OnFileExportPdf();
        return true;
    default:
        return false;
    }
}

// Answers for the same two ids as OnCommand; a new export command has to be added to both.
bool CCardExport::OnUpdateCommand(CCmdUI& ui)
{
    return ui.Id() == CommandId::SaveAsImage || ui.Id() == CommandId::ExportAsPdf;
}

void CCardExport::OnFileSaveAsImage()
{
    try {
        ExportWithOptions(QString(), QStringLiteral("jpg"));
    } catch (...) {
        ShowUnexpectedError();
    }
}

void CCardExport::OnFileExportPdf()
{
    try {
        ExportWithOptions(QString(), QStringLiteral("pdf"));
    } catch (...) {
        ShowUnexpectedError();
    }
}

void CCardExport::ExportWithOptions(const QString& path, const QString& type)
{
    CPlaketsDoc& document = view.Document();
    ExportOptions options;
    options.filePath = path;
    options.fileType = type;
    options.unit = UnitType;
    // Any count other than 2 is treated as a single side, here and in RenderCardSides.
    options.sides = document.sideCount == 2 ? 2 : 1;
    options.sheetLayout = SheetForCard(layout, document);
    // Cancelling returns before the layout, the document or the unit has been touched.
    if (!ModalDialog<ExportOptions>::Run(options))
        return;

    // The layout stays for printing too. The card keeps its own size, whatever card the chosen
    // layout was made for.
    layout = options.sheetLayout;
    // At least one row and one column are kept in the shared layout, whatever the dialog returned.
    layout.rows = std::max<std::int32_t>(layout.rows, 1);
    layout.columns = std::max<std::int32_t>(layout.columns, 1);
    // RenderCardSides takes the PDF page size from the document while ComposeSheet starts from the
    // layout, so both must hold the new sheet before rendering.
    document.sheetWidth = options.sheetLayout.sheetWidth;
    document.sheetHeight = options.sheetLayout.sheetHeight;
    UnitType = options.unit != 0 ? 1 : 0;
    view.RepaintCard();

    // -1 asks for every side; otherwise the side now in view is exported.
    const int side = options.bothSides == 1 ? -1 : document.currentSide;
    {
        const CWaitCursor wait;
        // The factor is forced into range here: 7.5 becomes 6, or 600 dpi.
        RenderCardSides(options.filePath, std::clamp(options.dpiFactor, lowestDpiFactor, highestDpiFactor),
                        side, options.oneCard == 1, options.isImage == 1);
    }
    view.ShowStatusText(QStringLiteral("Ready"));
}

void CCardExport::RenderCardSides(const QString& path, float scale, int side, bool oneCard, bool isImage)
{
    const CPlaketsDoc& document = view.Document();
    const int sideCount = document.sideCount == 2 ? 2 : 1;
    const int first = side == -1 ? 1 : side;
    const int last = side == -1 ? sideCount : side;
    // Three steps are planned for each side, so 3 for one side and 6 for two. A picture uses one
    // before drawing and two after saving; a PDF side uses one here, and the progress then goes on
    // to WritePdfFile.
    const std::unique_ptr<IJobProgress> progress =
        view.ShowProgress(QStringLiteral("Processing"), 3 * (last - first) + 3);
    try {
        // The page bitmaps of a PDF live in a folder of this export's own, gone with it; one that
        // a killed export leaves is removed at the next start.
        QTemporaryDir pageFolder(TemporaryFiles::FolderTemplate());
        const QString pageBase = pageFolder.filePath(QStringLiteral("imgtmp~pdf.bmp"));
        // Only a PDF needs the folder, so a picture export carries on without it.
        if (!isImage && !pageFolder.isValid()) {
            progress->Clear();
            ShowPdfWriteError(path, "No folder for the page pictures can be made: " +
                                        pageFolder.errorString().toStdString() + ".");
            return;
        }
        QStringList written;
        bool allSaved = true;
        for (int current = first; current <= last; ++current) {
            progress->Step();
            // May throw BitmapTooLarge, which the handler below turns into advice to the user;
            // sides already written stay on disk.
            const QImage bitmap = RenderSide(current, scale);
            QString failure;
            if (isImage) {
                // Two sides give two files, numbered by side, so the back never replaces the front.
                const int fileSide = last > first ? current : -1;
                const bool saved = SaveCardImage(path, bitmap, fileSide, scale, oneCard, failure);
                if (!saved)
                    ShowMessageBox("Failed to save.");
                // One failed side does not stop the next, but it does suppress the closing success
                // message.
                allSaved = allSaved && saved;
                if (saved)
                    written.append(fileSide >= 0 ? SideFileName(path, fileSide) : path);
                progress->Step(2);
            } else if (!SaveCardImage(pageBase, bitmap, current, scale, oneCard, failure)) {
                progress->Clear();
                ShowPdfWriteError(path, "The page picture could not be written to " +
                                            DisplayPath(pageFolder.path()) + ": " + failure.toStdString() +
                                            ".");
                return;
            }
        }
        if (isImage) {
            progress->Clear();
            if (allSaved)
                ShowMessageBox("Image file has been successfully created at:\n" +
                               DisplayPath(written.join('\n')));
            return;
        }
        const int pageWidth =
            oneCard ? Pixels(document.cardWidth, scale) : Pixels(document.sheetWidth, scale);
        const int pageHeight =
            oneCard ? Pixels(document.cardHeight, scale) : Pixels(document.sheetHeight, scale);
        // Has to run inside this block, while pageFolder still exists, since its destructor
        // deletes the pages. The base name goes without its extension.
        WritePdfFile(pageWidth, pageHeight, scale, path, StripExtension(pageBase), sideCount, side,
                     *progress);
    } catch (const BitmapTooLarge& size) {
        progress->Clear();
        ShowTooLarge(size);
    } catch (...) {
        progress->Clear();
        ShowUnexpectedError();
    }
}

QImage CCardExport::RenderSide(int side, float scale) const
{
    const CPlaketsDoc& document = view.Document();
    QImage bitmap = NewBitmap(document.cardWidth, document.cardHeight, scale);
    bitmap.fill(OpaqueColor(side == 2 ? document.backSideColor : document.frontSideColor));
    QPainter painter(&bitmap);
    // From here on the painter works in card units: at scale 1.5, a point 10 units from the corner
    // lands on pixel 15.
    painter.scale(scale, scale);
    // Moved by the card's corner, the card's top-left lands on the bitmap's first pixel.
    DrawCardSide(painter, document.elements, side, -CardOrigin.ToQPointF());
    return bitmap;
}

bool CCardExport::SaveCardImage(const QString& path, const QImage& card, int side, float scale, bool oneCard,
                                QString& failure) const
{
    // A negative side means the path is used as it stands.
    const QString name = side >= 0 ? SideFileName(path, side) : path;
    return SaveImageFile(oneCard ? card : ComposeSheet(card, scale), name, &failure);
}

QImage CCardExport::ComposeSheet(const QImage& card, float scale) const
{
    // The shared layout is fitted to this card afresh, as it may have been made for another one.
    const SheetLayout sheetLayout = SheetForCard(layout, view.Document());
    QImage sheet = NewBitmap(sheetLayout.sheetWidth, sheetLayout.sheetHeight, scale);
    // A new QImage has undefined pixels, so the gaps and margins between the cards need the fill.
    // Rows and columns count from 1: 2 columns of 5 rows draw the same card 10 times.
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    // Every cell is used: a sheet for a print shop has no start cell and no marks.
    for (int column = 1; column <= sheetLayout.columns; ++column)
        for (int row = 1; row <= sheetLayout.rows; ++row)
            painter.drawImage(SheetCellPixels(sheetLayout, {row, column}, scale), card);
    return sheet;
}
