#pragma once

#include <hpdf.h>
#include <string>

// One PDF being made: its properties, then its pages, then the file. The pages are written by
// the PDF writer of libharu; pictures are decoded by Qt's image readers and stored as RGB
// samples, compressed without loss when compression is on. Results are the library's codes; the
// cause of the last failure is kept in words for the user.
class PdfDocument
{
public:
    PdfDocument() = default;
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    int SetString(int property, const char* value);
    int SetNumber(int property, int value);
    // Starts the document with its first page.
    int Begin();
    int AddPage();
    // Tenths of a millimetre from the page's top-left corner.
    int StretchDraw(int left, int top, int right, int bottom, const char* fileName);
    // Writes the file; the document takes no more pages afterwards. A file that could not be
    // written whole is removed.
    int End();

    // Why the last call that failed did, for the user; empty while none failed.
    const std::string& LastError() const { return lastError; }

private:
    enum class Stage
    {
        setUp,
        pages,
        ended,
    };

    int NewPage();
    // Keeps the cause and returns the code.
    int Fail(int code, std::string cause);
    int WriterFailed();
    int WriteFile();

    Stage stage = Stage::setUp;
    std::string fileName;
    std::string author;
    bool compress = true;
    int pageWidth = 0; // tenths of a millimetre
    int pageHeight = 0;
    HPDF_Doc writer = nullptr;
    HPDF_Page page = nullptr;
    std::string lastError;
};
