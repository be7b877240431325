#include "PdfDocument.h"

#include "PDFGen.h"

#include <QImage>
#include <QString>

#include <cstring>
#include <vector>

namespace {

// PDF's own unit is the point, 1/72 inch; the interface measures in tenths of a millimetre.
HPDF_REAL Points(int tenthsOfMillimetre)
{
    return static_cast<HPDF_REAL>(tenthsOfMillimetre * 72.0 / 254.0);
}

bool PageSizeInRange(int value)
{
    return value >= PDFGEN_MIN_PAGE_SIZE && value <= PDFGEN_MAX_PAGE_SIZE;
}

// The picture's pixels as rows of packed 8-bit red, green and blue, as the writer takes them.
std::vector<HPDF_BYTE> PackedRgb(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const std::size_t rowBytes = static_cast<std::size_t>(rgb.width()) * 3;
    std::vector<HPDF_BYTE> samples(rowBytes * static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(samples.data() + rowBytes * static_cast<std::size_t>(y), rgb.constScanLine(y), rowBytes);
    return samples;
}

} // namespace

PdfDocument::~PdfDocument()
{
    if (writer)
        HPDF_Free(writer);
}

int PdfDocument::SetString(int property, const char* value)
{
    if (!value)
        return PDFGEN_E_ARGUMENT;
    switch (property) {
    case PDFGEN_PROP_FILE_NAME:
        if (stage == Stage::ended)
            return PDFGEN_E_STATE;
        fileName = value;
        return PDFGEN_OK;
    case PDFGEN_PROP_AUTHOR:
        if (stage != Stage::setUp)
            return PDFGEN_E_STATE;
        author = value;
        return PDFGEN_OK;
    default:
        return PDFGEN_E_ARGUMENT;
    }
}

int PdfDocument::SetNumber(int property, int value)
{
    if (stage != Stage::setUp)
        return PDFGEN_E_STATE;
    switch (property) {
    case PDFGEN_PROP_PAGE_WIDTH:
    case PDFGEN_PROP_PAGE_HEIGHT:
        if (!PageSizeInRange(value))
            return PDFGEN_E_ARGUMENT;
        (property == PDFGEN_PROP_PAGE_WIDTH ? pageWidth : pageHeight) = value;
        return PDFGEN_OK;
    case PDFGEN_PROP_COMPRESS:
        if (value != 0 && value != 1)
            return PDFGEN_E_ARGUMENT;
        compress = value == 1;
        return PDFGEN_OK;
    default:
        return PDFGEN_E_ARGUMENT;
    }
}

int PdfDocument::Begin()
{
    if (stage != Stage::setUp || pageWidth == 0 || pageHeight == 0)
        return PDFGEN_E_STATE;
    writer = HPDF_New(nullptr, nullptr);
    if (!writer)
        return PDFGEN_E_WRITER;
    if (HPDF_SetCompressionMode(writer, compress ? HPDF_COMP_ALL : HPDF_COMP_NONE) != HPDF_OK)
        return PDFGEN_E_WRITER;
    if (!author.empty() && HPDF_SetInfoAttr(writer, HPDF_INFO_AUTHOR, author.c_str()) != HPDF_OK)
        return PDFGEN_E_WRITER;
    const int result = NewPage();
    if (result == PDFGEN_OK)
        stage = Stage::pages;
    return result;
}

int PdfDocument::AddPage()
{
    return stage == Stage::pages ? NewPage() : PDFGEN_E_STATE;
}

int PdfDocument::NewPage()
{
    HPDF_Page added = HPDF_AddPage(writer);
    if (!added || HPDF_Page_SetWidth(added, Points(pageWidth)) != HPDF_OK ||
        HPDF_Page_SetHeight(added, Points(pageHeight)) != HPDF_OK) {
        HPDF_ResetError(writer);
        return PDFGEN_E_WRITER;
    }
    page = added;
    return PDFGEN_OK;
}

int PdfDocument::StretchDraw(int left, int top, int right, int bottom, const char* pictureFile)
{
    if (stage != Stage::pages)
        return PDFGEN_E_STATE;
    if (!pictureFile || right <= left || bottom <= top)
        return PDFGEN_E_ARGUMENT;
    const QImage picture(QString::fromLocal8Bit(pictureFile));
    if (picture.isNull())
        return PDFGEN_E_FILE;
    const std::vector<HPDF_BYTE> samples = PackedRgb(picture);
    HPDF_Image image =
        HPDF_LoadRawImageFromMem(writer, samples.data(), static_cast<HPDF_UINT>(picture.width()),
                                 static_cast<HPDF_UINT>(picture.height()), HPDF_CS_DEVICE_RGB, 8);
    // PDF measures up from the page's bottom edge.
    if (!image || HPDF_Page_DrawImage(page, image, Points(left), Points(pageHeight - bottom),
                                      Points(right - left), Points(bottom - top)) != HPDF_OK) {
        HPDF_ResetError(writer);
        return PDFGEN_E_WRITER;
    }
    return PDFGEN_OK;
}

int PdfDocument::End()
{
    if (stage != Stage::pages || fileName.empty())
        return PDFGEN_E_STATE;
    stage = Stage::ended;
    if (HPDF_SaveToFile(writer, fileName.c_str()) != HPDF_OK) {
        HPDF_ResetError(writer);
        return PDFGEN_E_FILE;
    }
    return PDFGEN_OK;
}
