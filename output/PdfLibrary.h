#pragma once

#include <QLibrary>
#include <QString>

#include <array>
#include <cstdint>

// The PDF library libPDFGen.so, loaded at the first PDF export from the program folder by its
// absolute path (never by a bare name that the search order could resolve elsewhere) and kept
// loaded for the rest of the run once every one of its 25 entry points was found. A failed
// binding tells the user and is tried again at the next export.
class CPdfLibrary
{
public:
    using Handle = std::intptr_t;
    using CreatePdfCall = Handle (*)(int, int);
    using DocumentCall = int (*)(Handle);
    using SetStrPropCall = int (*)(Handle, int, const char*);
    using SetNumPropCall = int (*)(Handle, int, int);
    using StretchDrawFromFileCall = int (*)(Handle, int, int, int, int, const char*);
    using GetErrorMsgCall = int (*)(Handle, char*, int);

    // The library's property ids.
    enum Property
    {
        fileNameProperty = 10,
        authorProperty = 19,
        compressProperty = 31,
        pageHeightProperty = 34, // tenths of a millimetre
        pageWidthProperty = 36,
    };

    static CPdfLibrary& Instance();

    // The library file: the program folder's libPDFGen.so unless another absolute path was set.
    static QString LibraryPath();
    // Where the next binding looks; a path that is not absolute is never loaded. Tests point it
    // at the library they built.
    static void SetLibraryPath(const QString& absolutePath);

    // Binds the library unless it is bound; false (after telling the user) when it could not be.
    bool LoadPdfLibrary();
    bool IsLoaded() const { return library.isLoaded() && CreatePdf; }

    // The entry point of that name (any letter case) when the table has it; otherwise the user is
    // told and the result is null.
    QFunctionPointer FindPdfFunction(const char* name);

    // The entry points the export calls, bound by LoadPdfLibrary.
    CreatePdfCall CreatePdf = nullptr;
    DocumentCall FreePdf = nullptr;
    DocumentCall BeginDoc = nullptr;
    DocumentCall NewPage = nullptr;
    DocumentCall EndDoc = nullptr;
    SetStrPropCall SetStrProp = nullptr;
    SetNumPropCall SetNumProp = nullptr;
    StretchDrawFromFileCall StretchDrawFromFile = nullptr;
    // The cause of the document's last failed call, in words for the user.
    GetErrorMsgCall GetErrorMsg = nullptr;

private:
    struct Entry
    {
        const char* name;
        QFunctionPointer address;
    };

    CPdfLibrary();
    void BindCalls();
    void Release();

    // Every entry point of the library, in the order they are resolved.
    std::array<Entry, 25> functionTable;
    QLibrary library;
};
