/*
 * Builds one PDF in libharu's memory and puts it on disk in a single pass at the end. A stage that
 * only moves forward, from setUp through pages to ended, decides which calls are accepted. Begin
 * creates the writer and the first page, AddPage and StretchDraw add to them, and End passes on to
 * WriteFile. Failures go through Fail, which keeps the sentence for the user beside the returned
 * code, and libharu's own errors reach it by way of WriterFailed.
 */
#include "PdfDocument.h"

#include "OutputFile.h"
#include "PDFGen.h"
#include "PagePicture.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <new>
#include <vector>

namespace {

// PDF's own unit is the point, 1/72 inch; the interface measures in tenths of a millimetre.
HPDF_REAL Points(int tenthsOfMillimetre)
{
    // For example 889 tenths are 3.5 inches, and 889 * 72.0 / 254.0 gives 252 points. The factors
    // are floating point, so no fraction is cut off on the way.
    return static_cast<HPDF_REAL>(tenthsOfMillimetre * 72.0 / 254.0);
}

bool PageSizeInRange(int value)
{
    return value >= PDFGEN_MIN_PAGE_SIZE && value <= PDFGEN_MAX_PAGE_SIZE;
}

// Tenths of a millimetre as millimetres with one decimal.
std::string Millimetres(int tenths)
{
    // Room for any int: the longest result, "-214748364.8 mm", takes 16 bytes with its terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%.1f mm", tenths / 10.0);
    return text;
}

// Expects a value already refused by PageSizeInRange: whatever is not above the maximum is worded
// as too small.
std::string PageSizeProblem(const char* extent, int value)
{
    return value > PDFGEN_MAX_PAGE_SIZE
               ? std::string("A page ") + Millimetres(value) + " " + extent +
                     " is larger than a PDF page can be (" + Millimetres(PDFGEN_MAX_PAGE_SIZE) + " at most)."
               : std::string("A page ") + Millimetres(value) + " " + extent +
                     " is smaller than a PDF page can be (" + Millimetres(PDFGEN_MIN_PAGE_SIZE) +
                     " at least).";
}

} // namespace

PdfDocument::~PdfDocument()
{
    // The writer exists only once Begin has created it. Its pages and images belong to it and go
    // with it, so page is not freed on its own.
    if (writer)
        HPDF_Free(writer);
}

int PdfDocument::Fail(int code, std::string cause)
{
    // A later success does not clear this text; it stays until the next failure replaces it.
    lastError = std::move(cause);
    return code;
}

int PdfDocument::WriterFailed()
{
    // The code is read before the reset below, which clears it.
    const HPDF_STATUS error = writer ? HPDF_GetError(writer) : 0;
    // libharu refuses further work on a document while an error is set, so the reset lets the
    // document be used after a failed call.
    if (writer)
        HPDF_ResetError(writer);
    if (error == HPDF_FAILD_TO_ALLOC_MEM)
        return Fail(PDFGEN_E_WRITER, "There is not enough memory for the PDF writer.");
    char text[64];
    std::snprintf(text, sizeof text, "The PDF writer failed (error 0x%04lX).",
                  static_cast<unsigned long>(error));
    return Fail(PDFGEN_E_WRITER, text);
}

int PdfDocument::SetString(int property, const char* value)
{
    if (!value)
        return Fail(PDFGEN_E_ARGUMENT, "A property was given no text.");
    switch (property) {
    case PDFGEN_PROP_FILE_NAME:
        // The name is read only when the file is written, so it may be set or changed while pages
        // are being added, unlike the author, which Begin hands to the writer once.
        if (stage == Stage::ended)
            return Fail(PDFGEN_E_STATE, "The document has ended.");
        fileName = value;
        return PDFGEN_OK;
    case PDFGEN_PROP_AUTHOR:
        if (stage != Stage::setUp)
            return Fail(PDFGEN_E_STATE, "The author is set before the document begins.");
        author = value;
        return PDFGEN_OK;
    default:
        return Fail(PDFGEN_E_ARGUMENT, "Unknown text property " + std::to_string(property) + ".");
    }
}

int PdfDocument::SetNumber(int property, int value)
{
    // The stage is checked before the property, so after Begin even an unknown number reports the
    // state and not the argument.
    if (stage != Stage::setUp)
        return Fail(PDFGEN_E_STATE, "Numbers are set before the document begins.");
    switch (property) {
    case PDFGEN_PROP_PAGE_WIDTH:
    case PDFGEN_PROP_PAGE_HEIGHT:
        if (!PageSizeInRange(value))
            return Fail(PDFGEN_E_ARGUMENT,
                        PageSizeProblem(property == PDFGEN_PROP_PAGE_WIDTH ? "wide" : "high", value));
        (property == PDFGEN_PROP_PAGE_WIDTH ? pageWidth : pageHeight) = value;
        return PDFGEN_OK;
    case PDFGEN_PROP_COMPRESS:
        if (value != 0 && value != 1)
            return Fail(PDFGEN_E_ARGUMENT, "Compression is 0 or 1.");
        compress = value == 1;
        return PDFGEN_OK;
    default:
        return Fail(PDFGEN_E_ARGUMENT, "Unknown number property " + std::to_string(property) + ".");
    }
}

int PdfDocument::Begin()
{
    // Zero stands for a size not yet set; both extents have to be given, as neither has a default.
    if (stage != Stage::setUp || pageWidth == 0 || pageHeight == 0)
        return Fail(PDFGEN_E_STATE, "The document begins once, after its page size is set.");
    writer = HPDF_New(nullptr, nullptr);
    if (!writer)
        return Fail(PDFGEN_E_WRITER, "There is not enough memory for the PDF writer.");
    if (HPDF_SetCompressionMode(writer, compress ? HPDF_COMP_ALL : HPDF_COMP_NONE) != HPDF_OK)
        return WriterFailed();
    if (!author.empty() && HPDF_SetInfoAttr(writer, HPDF_INFO_AUTHOR, author.c_str()) != HPDF_OK)
        return WriterFailed();
    const int result = NewPage();
    // The stage moves on only when the first page exists, so StretchDraw can rely on page being
    // set.
    if (result == PDFGEN_OK)
        stage = Stage::pages;
    return result;
}

int PdfDocument::AddPage()
{
    return stage == Stage::pages ? NewPage() : Fail(PDFGEN_E_STATE, "Pages are added between begin and end.");
}

int PdfDocument::NewPage()
{
    HPDF_Page added = HPDF_AddPage(writer);
    if (!added || HPDF_Page_SetWidth(added, Points(pageWidth)) != HPDF_OK ||
        HPDF_Page_SetHeight(added, Points(pageHeight)) != HPDF_OK)
        return WriterFailed();
    // Replaced only after both sizes were accepted. Drawing goes to the page added last; earlier
    // pages cannot be reached again.
    page = added;
    return PDFGEN_OK;
}

int PdfDocument::StretchDraw(int left, int top, int right, int bottom, const char* pictureFile)
{
    if (stage != Stage::pages)
        return Fail(PDFGEN_E_STATE, "Pictures are drawn between begin and end.");
    if (!pictureFile)
        return Fail(PDFGEN_E_ARGUMENT, "No picture file was named.");
    // Edges that coincide or are swapped are refused, so the width and height passed on below are
    // above zero.
    if (right <= left || bottom <= top)
        return Fail(PDFGEN_E_ARGUMENT, "The picture's rectangle is empty.");
    try {
        PagePicture picture;
        // A picture that cannot be read is refused before the writer is touched, so the document
        // can still take another.
        if (!picture.Read(QFile::decodeName(pictureFile)))
            return Fail(PDFGEN_E_FILE, picture.Error());
        HPDF_Image image = HPDF_LoadRawImageFromMem(writer, picture.Samples(), HPDF_UINT(picture.Width()),
                                                    HPDF_UINT(picture.Height()), HPDF_CS_DEVICE_RGB, 8);
        // PDF measures up from the page's bottom edge.
        if (!image || HPDF_Page_DrawImage(page, image, Points(left), Points(pageHeight - bottom),
                                          Points(right - left), Points(bottom - top)) != HPDF_OK)
            return WriterFailed();
    } catch (const std::bad_alloc&) {
        return Fail(PDFGEN_E_WRITER, "There is not enough memory for the page picture.");
    }
    return PDFGEN_OK;
}

int PdfDocument::End()
{
    if (stage != Stage::pages)
        return Fail(PDFGEN_E_STATE, "The document ends once, after it began.");
    if (fileName.empty())
        return Fail(PDFGEN_E_STATE, "No file was named for the document.");
    // Set before writing, so a failed write ends the document too. The checks above leave the
    // stage alone: after a missing name, End can be called again.
    stage = Stage::ended;
    return WriteFile();
}

int PdfDocument::WriteFile()
{
    // The writer's own file output reports a full disk as success when the last bytes fail as
    // the file is closed: the document is made in memory and written here, every write checked.
    if (HPDF_SaveToStream(writer) != HPDF_OK)
        return WriterFailed();
    // Reading starts again from the first byte of the finished document.
    HPDF_ResetStream(writer);
    OutputFile file(fileName);
    std::vector<HPDF_BYTE> chunk(std::size_t(1) << 20);
    HPDF_STATUS status = HPDF_OK;
    while (status == HPDF_OK && file.IsOpen()) {
        // Goes in as the room in the buffer and comes back as the number of bytes read, so it is
        // set anew on each pass.
        HPDF_UINT32 size = HPDF_UINT32(chunk.size());
        status = HPDF_ReadFromStream(writer, chunk.data(), &size);
        if (status != HPDF_OK && status != HPDF_STREAM_EOF)
            return WriterFailed();
        // The last read returns its bytes together with HPDF_STREAM_EOF, so they are written
        // before the loop looks at the status. A document of 2.5 MiB goes out as two full chunks
        // and one half chunk.
        file.Write(chunk.data(), size);
    }
    // A file that did not open skips the loop and is reported here, like one whose writing failed.
    if (!file.Close())
        return Fail(PDFGEN_E_FILE, "The PDF file could not be written: " + file.Error() + ".");
    return PDFGEN_OK;
}
