// The library's C interface: handles of live documents, each call passed on to its document.

#include "PDFGen.h"

#include "PdfDocument.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>

namespace {

// The documents made and not yet freed: a handle is only ever used after it was found here, so
// a stale or made-up handle gets an error instead of touching freed memory.
class LiveDocuments
{
public:
    // The handle is the document's address as an integer. The set holds the document from here
    // until Remove takes it out.
    PDFHANDLE Add(std::unique_ptr<PdfDocument> document)
    {
        const std::lock_guard lock(mutex);
        PdfDocument* raw = document.release();
        documents.insert(raw);
        return reinterpret_cast<PDFHANDLE>(raw);
    }

    // Compares the handle as a pointer value and never follows it, so any integer may be passed, 0
    // included. The lock guards the set alone, not the work done on the document afterwards.
    PdfDocument* Find(PDFHANDLE handle)
    {
        const std::lock_guard lock(mutex);
        const auto found = documents.find(reinterpret_cast<PdfDocument*>(handle));
        return found == documents.end() ? nullptr : *found;
    }

    bool Remove(PDFHANDLE handle)
    {
        // Declared outside the locked block, so the document is destroyed after the mutex is
        // released and calls on other documents need not wait for it.
        std::unique_ptr<PdfDocument> removed;
        {
            const std::lock_guard lock(mutex);
            const auto found = documents.find(reinterpret_cast<PdfDocument*>(handle));
            if (found == documents.end())
                return false;
            removed.reset(*found);
            documents.erase(found);
        }
        return true;
    }

private:
    std::mutex mutex;
    std::set<PdfDocument*> documents;
};

LiveDocuments& Documents()
{
    // Made at the first call; the language makes that initialisation happen once even when threads
    // race for it.
    static LiveDocuments documents;
    return documents;
}

// Runs a call on the handle's document; no exception leaves the library.
template <class Call>
int OnDocument(PDFHANDLE handle, Call call) noexcept
{
    // The lookup is inside the try as well, since locking can throw. An exception that got past
    // here would end the program, because the function is noexcept.
    try {
        PdfDocument* document = Documents().Find(handle);
        return document ? call(*document) : PDFGEN_E_HANDLE;
    } catch (...) {
        return PDFGEN_E_WRITER;
    }
}

} // namespace

extern "C" {

PDFHANDLE CreatePdf(int, int)
{
    try {
        return Documents().Add(std::make_unique<PdfDocument>());
    } catch (...) {
        // 0 is never in the set, so a caller who goes on with it gets PDFGEN_E_HANDLE from the
        // calls that look up a document.
        return 0;
    }
}

int FreePdf(PDFHANDLE pdf)
{
    try {
        // Goes to the set directly rather than through OnDocument, because the document must leave
        // the set before it is destroyed.
        return Documents().Remove(pdf) ? PDFGEN_OK : PDFGEN_E_HANDLE;
    } catch (...) {
        return PDFGEN_E_HANDLE;
    }
}

int SetStrProp(PDFHANDLE pdf, int property, const char* value)
{
    // Property and value are passed on unchecked; the document judges them and its result is
    // returned as it is.
    return OnDocument(pdf, [&](PdfDocument& document) { return document.SetString(property, value); });
}

int SetNumProp(PDFHANDLE pdf, int property, int value)
{
    return OnDocument(pdf, [&](PdfDocument& document) { return document.SetNumber(property, value); });
}

int BeginDoc(PDFHANDLE pdf)
{
    return OnDocument(pdf, [](PdfDocument& document) { return document.Begin(); });
}

int NewPage(PDFHANDLE pdf)
{
    return OnDocument(pdf, [](PdfDocument& document) { return document.AddPage(); });
}

int StretchDrawFromFile(PDFHANDLE pdf, int left, int top, int right, int bottom, const char* fileName)
{
    return OnDocument(
        pdf, [&](PdfDocument& document) { return document.StretchDraw(left, top, right, bottom, fileName); });
}

int EndDoc(PDFHANDLE pdf)
{
    // The document stays in the set whatever End returns, so GetErrorMsg can still be asked for
    // the cause and FreePdf is still due.
    return OnDocument(pdf, [](PdfDocument& document) { return document.End(); });
}

int GetErrorMsg(PDFHANDLE pdf, char* buffer, int bufferSize)
{
    // Checked before the handle, so a missing buffer gives PDFGEN_E_ARGUMENT even with a stale
    // handle.
    if (!buffer || bufferSize <= 0)
        return PDFGEN_E_ARGUMENT;
    return OnDocument(pdf, [&](PdfDocument& document) {
        const std::string& cause = document.LastError();
        // One byte is kept for the closing zero: a buffer of 8 takes 7 bytes of a 20-byte cause,
        // and a buffer of 1 gets an empty text. The cut counts bytes, not characters.
        const std::size_t length = std::min(cause.size(), std::size_t(bufferSize) - 1);
        std::memcpy(buffer, cause.data(), length);
        buffer[length] = '\0';
        return PDFGEN_OK;
    });
}

// The reserved calls.

int GetStrProp(PDFHANDLE, int, char*, int)
{
    // Like the other reserved calls, this looks up no document: the result is the same for any
    // handle, the buffer is left untouched and no cause is recorded for GetErrorMsg.
    return PDFGEN_E_NOT_SUPPORTED;
}

int GetNumProp(PDFHANDLE, int, int*)
{
    return PDFGEN_E_NOT_SUPPORTED;
}

int Abort(PDFHANDLE)
{
    // Nothing is stopped or released; the document stays live and still needs FreePdf.
    return PDFGEN_E_NOT_SUPPORTED;
}

int NewSection(PDFHANDLE)
{
    return PDFGEN_E_NOT_SUPPORTED;
}

int TextOut(PDFHANDLE, int, int, const char*)
{
    return PDFGEN_E_NOT_SUPPORTED;
}

int DrawText(PDFHANDLE, int, int, int, int, const char*, int)
{
    return PDFGEN_E_NOT_SUPPORTED;
}

int TextWidth(PDFHANDLE, const char*)
{
    // The negative result is an error code, never a width to lay text out with.
    return PDFGEN_E_NOT_SUPPORTED;
}

int TextHeight(PDFHANDLE, const char*)
{
    return PDFGEN_E_NOT_SUPPORTED;
}

int DrawFromFile(PDFHANDLE, int, int, const char*)
{
    return PDFGEN_E_NOT_SUPPORTED;
}

int MoveTo(PDFHANDLE, int, int)
{
    return PDFGEN_E_NOT_SUPPORTED;
}

int LineTo(PDFHANDLE, int, int)
{
    return PDFGEN_E_NOT_SUPPORTED;
}

int AddPoint(PDFHANDLE, int, int)
{
    // The point is not kept, so Polygon and Polyline have nothing to draw from.
    return PDFGEN_E_NOT_SUPPORTED;
}

int Polygon(PDFHANDLE)
{
    return PDFGEN_E_NOT_SUPPORTED;
}

int Polyline(PDFHANDLE)
{
    return PDFGEN_E_NOT_SUPPORTED;
}

int Rectangle(PDFHANDLE, int, int, int, int)
{
    return PDFGEN_E_NOT_SUPPORTED;
}

int Ellipse(PDFHANDLE, int, int, int, int)
{
    return PDFGEN_E_NOT_SUPPORTED;
}

} // extern "C"
