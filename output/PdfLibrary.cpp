/*
 * Loads a shared library at run time and exposes some of its functions as typed pointers.
 * LoadPdfLibrary first resolves the whole function table and only then lets BindCalls fill the
 * pointers, so callers must see it succeed before using any of them. A missing function undoes
 * everything through Release, which makes IsLoaded false and lets a later call start afresh. The
 * single instance and the configured path are shared by the whole program.
 */
#include "output/PdfLibrary.h"

#include "framework/AppFolders.h"
#include "framework/MessageBox.h"

#include <QFileInfo>

namespace {

QString& ConfiguredPath()
{
    // A local static is constructed on first use, so the path can be set before the instance
    // exists and regardless of the order of static initialization.
    static QString path;
    return path;
}

} // namespace

// The addresses start out null and are filled by LoadPdfLibrary. A name added here becomes a
// requirement, since one unresolved entry fails the whole load, even for functions that BindCalls
// leaves out.
CPdfLibrary::CPdfLibrary()
    : functionTable{{{"BeginDoc", nullptr},
                     {"SetStrProp", nullptr},
                     {"GetStrProp", nullptr},
                     {"CreatePdf", nullptr},
                     {"TextOut", nullptr},
                     {"EndDoc", nullptr},
                     {"FreePdf", nullptr},
                     {"DrawFromFile", nullptr},
                     {"NewPage", nullptr},
                     {"MoveTo", nullptr},
                     {"LineTo", nullptr},
                     {"GetNumProp", nullptr},
                     {"SetNumProp", nullptr},
                     {"DrawText", nullptr},
                     {"TextWidth", nullptr},
                     {"TextHeight", nullptr},
                     {"Abort", nullptr},
                     {"AddPoint", nullptr},
                     {"Polygon", nullptr},
                     {"Rectangle", nullptr},
                     {"Ellipse", nullptr},
                     {"Polyline", nullptr},
                     {"StretchDrawFromFile", nullptr},
                     {"NewSection", nullptr},
                     {"GetErrorMsg", nullptr}}}
{}

CPdfLibrary& CPdfLibrary::Instance()
{
    static CPdfLibrary instance;
    return instance;
}

QString CPdfLibrary::LibraryPath()
{
    const QString& configured = ConfiguredPath();
    return configured.isEmpty() ? AppFolders::BesideProgram(QStringLiteral("libPDFGen.so")) : configured;
}

void CPdfLibrary::SetLibraryPath(const QString& absolutePath)
{
    // A library that is already bound stays in use, because LoadPdfLibrary returns before it looks
    // at the path. An empty path brings back the default.
    ConfiguredPath() = absolutePath;
}

bool CPdfLibrary::LoadPdfLibrary()
{
    if (IsLoaded())
        return true;
    const QString path = LibraryPath();
    library.setFileName(path);
    // The path test comes first, so a relative path never reaches load() and its search of the
    // system's library folders.
    if (!QFileInfo(path).isAbsolute() || !library.load()) {
        ShowMessageBox("Could not load PDF lib");
        return false;
    }
    for (Entry& entry : functionTable) {
        entry.address = library.resolve(entry.name);
        if (!entry.address) {
            ShowMessageBox("1 Could not load a function from PDF lib");
            // Unloading here keeps a half-resolved library from passing for a loaded one at the
            // next attempt.
            Release();
            return false;
        }
    }
    BindCalls();
    return true;
}

QFunctionPointer CPdfLibrary::FindPdfFunction(const char* name)
{
    // The name is resolved in the table's spelling, not the caller's, because symbol lookup minds
    // letter case: "createpdf" still finds "CreatePdf".
    for (const Entry& entry : functionTable)
        if (qstricmp(entry.name, name) == 0)
            return library.resolve(entry.name);
    ShowMessageBox("2 Could not load a function from PDF lib");
    return nullptr;
}

// The casts are not checked by the compiler, so each pointer type must match the parameters and
// result of the library's function exactly. The names must be in the table, or the pointer stays
// null and a message appears.
void CPdfLibrary::BindCalls()
{
    CreatePdf = reinterpret_cast<CreatePdfCall>(FindPdfFunction("CreatePdf"));
    FreePdf = reinterpret_cast<DocumentCall>(FindPdfFunction("FreePdf"));
    BeginDoc = reinterpret_cast<DocumentCall>(FindPdfFunction("BeginDoc"));
    EndDoc = reinterpret_cast<DocumentCall>(FindPdfFunction("EndDoc"));
    NewPage = reinterpret_cast<DocumentCall>(FindPdfFunction("NewPage"));
    StretchDrawFromFile = reinterpret_cast<StretchDrawFromFileCall>(FindPdfFunction("StretchDrawFromFile"));
    SetStrProp = reinterpret_cast<SetStrPropCall>(FindPdfFunction("SetStrProp"));
    SetNumProp = reinterpret_cast<SetNumPropCall>(FindPdfFunction("SetNumProp"));
    GetErrorMsg = reinterpret_cast<GetErrorMsgCall>(FindPdfFunction("GetErrorMsg"));
}

void CPdfLibrary::Release()
{
    library.unload();
    for (Entry& entry : functionTable)
        entry.address = nullptr;
    // The pointers would lead into unmapped code once the library is unloaded. A call added to
    // BindCalls needs its reset here as well.
    CreatePdf = nullptr;
    FreePdf = nullptr;
    BeginDoc = nullptr;
    NewPage = nullptr;
    EndDoc = nullptr;
    SetStrProp = nullptr;
    SetNumProp = nullptr;
    StretchDrawFromFile = nullptr;
    GetErrorMsg = nullptr;
}
