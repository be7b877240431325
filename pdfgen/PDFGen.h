#ifndef PDFGEN_H
#define PDFGEN_H

/* libPDFGen: a small PDF writer with a C interface, loaded at run time by name.
 *
 * A document is made in this order: CreatePdf; SetStrProp and SetNumProp for the output file,
 * the author and the page size; BeginDoc (the first page); StretchDrawFromFile for the picture of
 * the page; NewPage and StretchDrawFromFile for each further page; EndDoc, which writes the file;
 * FreePdf. Every page has the size set before BeginDoc. Each picture is stored without loss.
 *
 * Lengths are tenths of a millimetre with the origin at the page's top-left corner. Texts are
 * bytes: file names in the file system's encoding; the author is stored as given, in PDF's own
 * text encoding, which reads ASCII and most accented letters of Windows-1252 alike.
 *
 * Every call returns PDFGEN_OK (0) or one of the negative error codes below; CreatePdf returns a
 * handle, 0 when no document could be made. After a failed call GetErrorMsg tells its cause in
 * words for the user. The drawing, text and shape calls of the interface are reserved: they exist
 * and return PDFGEN_E_NOT_SUPPORTED. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(PDFGEN_BUILDING)
#define PDFGEN_API __attribute__((visibility("default")))
#else
#define PDFGEN_API
#endif

typedef intptr_t PDFHANDLE;

enum PdfGenResult
{
    PDFGEN_OK = 0,
    PDFGEN_E_HANDLE = -1,   /* not a handle of a live document */
    PDFGEN_E_STATE = -2,    /* the call does not fit where the document is (before BeginDoc, after EndDoc) */
    PDFGEN_E_ARGUMENT = -3, /* a null text, an unknown property, a size out of range, an empty rectangle */
    PDFGEN_E_FILE = -4,     /* the picture file cannot be read, or the output file cannot be written */
    PDFGEN_E_WRITER = -5,   /* the PDF writer failed (memory, limits) */
    PDFGEN_E_NOT_SUPPORTED = -6, /* a reserved call */
};

enum PdfGenProperty
{
    PDFGEN_PROP_FILE_NAME = 10, /* string: the file EndDoc writes */
    PDFGEN_PROP_AUTHOR = 19,    /* string: the document's author */
    PDFGEN_PROP_COMPRESS =
        31, /* number: 1 compresses the page streams and pictures (without loss), 0 stores them plain */
    PDFGEN_PROP_PAGE_HEIGHT = 34, /* number: tenths of a millimetre */
    PDFGEN_PROP_PAGE_WIDTH = 36,  /* number: tenths of a millimetre */
};

/* The page sizes the writer can make, in tenths of a millimetre (3 to 14400 points). */
#define PDFGEN_MIN_PAGE_SIZE 11
#define PDFGEN_MAX_PAGE_SIZE 50800
/* The largest picture a page takes, in pixels (16384 x 16384, or a letter sheet at 1900 dots per
 * inch); pictures of any size up to it are read. */
#define PDFGEN_MAX_PICTURE_PIXELS 268435456

/* Both arguments are reserved and should be 0. */
PDFGEN_API PDFHANDLE CreatePdf(int reserved1, int reserved2);
PDFGEN_API int FreePdf(PDFHANDLE pdf);
PDFGEN_API int SetStrProp(PDFHANDLE pdf, int property, const char* value);
PDFGEN_API int SetNumProp(PDFHANDLE pdf, int property, int value);
PDFGEN_API int BeginDoc(PDFHANDLE pdf);
PDFGEN_API int NewPage(PDFHANDLE pdf);
/* Draws the picture file (BMP, PNG, JPEG, ...) stretched over the rectangle of the current page. */
PDFGEN_API int StretchDrawFromFile(PDFHANDLE pdf, int left, int top, int right, int bottom,
                                   const char* fileName);
PDFGEN_API int EndDoc(PDFHANDLE pdf);
/* The cause of the document's last failed call, cut to fit the buffer and always ended by a zero
 * byte; an empty text while no call failed. PDFGEN_E_ARGUMENT for no buffer. */
PDFGEN_API int GetErrorMsg(PDFHANDLE pdf, char* buffer, int bufferSize);

/* Reserved. */
PDFGEN_API int GetStrProp(PDFHANDLE pdf, int property, char* buffer, int bufferSize);
PDFGEN_API int GetNumProp(PDFHANDLE pdf, int property, int* value);
PDFGEN_API int Abort(PDFHANDLE pdf);
PDFGEN_API int NewSection(PDFHANDLE pdf);
PDFGEN_API int TextOut(PDFHANDLE pdf, int x, int y, const char* text);
PDFGEN_API int DrawText(PDFHANDLE pdf, int left, int top, int right, int bottom, const char* text, int flags);
PDFGEN_API int TextWidth(PDFHANDLE pdf, const char* text);
PDFGEN_API int TextHeight(PDFHANDLE pdf, const char* text);
PDFGEN_API int DrawFromFile(PDFHANDLE pdf, int left, int top, const char* fileName);
PDFGEN_API int MoveTo(PDFHANDLE pdf, int x, int y);
PDFGEN_API int LineTo(PDFHANDLE pdf, int x, int y);
PDFGEN_API int AddPoint(PDFHANDLE pdf, int x, int y);
PDFGEN_API int Polygon(PDFHANDLE pdf);
PDFGEN_API int Polyline(PDFHANDLE pdf);
PDFGEN_API int Rectangle(PDFHANDLE pdf, int left, int top, int right, int bottom);
PDFGEN_API int Ellipse(PDFHANDLE pdf, int left, int top, int right, int bottom);

#ifdef __cplusplus
}
#endif

#endif
