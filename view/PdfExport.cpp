#include "view/PdfExport.h"

#include "framework/MessageBox.h"
#include "framework/Settings.h"
#include "framework/WaitCursor.h"
#include "view/ExportMessages.h"
#include "view/ExportProgress.h"
#include "view/PdfLibrary.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cmath>
#include <cstdio>
#include <sys/stat.h>
#include <vector>

namespace {

// The author the PDF names, a setting; the maker's web address unless it was set.
const char* const authorSetting = "PdfAuthor";
const char* const defaultAuthor = "https://www.korvane.example";

// Pixels at scale pixels per hundredth of an inch, in tenths of a millimetre.
int TenthsOfMillimetre(int pixels, float scale)
{
    return static_cast<int>(std::trunc(pixels * 2.54 / scale));
}

QByteArray FileBytes(const QString& path)
{
    return QFile::encodeName(path);
}

// The permissions a new file gets: those of the file it replaces, else the default for the
// user's files.
QFileDevice::Permissions PermissionsFor(const QString& target)
{
    if (QFileInfo::exists(target))
        return QFile::permissions(target);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    QFileDevice::Permissions permissions;
    const struct
    {
        mode_t bit;
        QFileDevice::Permission permission;
    } bits[] = {{S_IRUSR, QFileDevice::ReadOwner}, {S_IWUSR, QFileDevice::WriteOwner},
                {S_IRGRP, QFileDevice::ReadGroup}, {S_IWGRP, QFileDevice::WriteGroup},
                {S_IROTH, QFileDevice::ReadOther}, {S_IWOTH, QFileDevice::WriteOther}};
    for (const auto& bit : bits)
        if (!(mask & bit.bit))
            permissions |= bit.permission;
    return permissions;
}

// Puts the finished file in the place of the target in one step (the target, when there is
// one, is replaced, never first removed).
bool ReplaceTarget(QTemporaryFile& finished, const QString& target)
{
    QFile::setPermissions(finished.fileName(), PermissionsFor(target));
    if (std::rename(FileBytes(finished.fileName()).constData(), FileBytes(target).constData()) != 0)
        return false;
    finished.setAutoRemove(false);
    return true;
}

// The page bitmaps in the order of the pages.
std::vector<int> PageSides(int count, int index)
{
    std::vector<int> sides;
    if (index != -1)
        sides.push_back(index);
    else
        for (int side = 1; side <= count; ++side)
            sides.push_back(side);
    return sides;
}

// Frees the library's document however the export ends.
class DocumentHandle
{
public:
    DocumentHandle(CPdfLibrary& pdf, CPdfLibrary::Handle handle)
        : pdf(pdf)
        , handle(handle)
    {}
    ~DocumentHandle() { pdf.FreePdf(handle); }
    DocumentHandle(const DocumentHandle&) = delete;
    DocumentHandle& operator=(const DocumentHandle&) = delete;

private:
    CPdfLibrary& pdf;
    CPdfLibrary::Handle handle;
};

void ShowWriteError(const QString& pdfPath)
{
    ShowMessageBox("Error writing to pdf file: " + DisplayPath(pdfPath) +
                       "\nFile may be used by some other application. Close the file and try again.",
                   IMessageBox::Buttons::ok, IMessageBox::Icon::error);
}

// Writes the document's pages into the file of the handle; true when every call succeeded.
bool WritePages(CPdfLibrary& pdf, CPdfLibrary::Handle handle, const QString& output, int width, int height,
                const QString& bitmapBase, int count, int index, CExportProgress& progress)
{
    Settings settings;
    const std::string author =
        settings.GetString(Settings::options, QLatin1String(authorSetting), defaultAuthor);
    const QByteArray outputName = FileBytes(output);
    const bool begun = pdf.SetStrProp(handle, CPdfLibrary::authorProperty, author.c_str()) == 0 &&
                       pdf.SetNumProp(handle, CPdfLibrary::pageWidthProperty, width) == 0 &&
                       pdf.SetNumProp(handle, CPdfLibrary::pageHeightProperty, height) == 0 &&
                       pdf.SetNumProp(handle, CPdfLibrary::compressProperty, 1) == 0 &&
                       pdf.SetStrProp(handle, CPdfLibrary::fileNameProperty, outputName.constData()) == 0 &&
                       pdf.BeginDoc(handle) == 0;
    if (!begun)
        return false;
    bool firstPage = true;
    for (const int side : PageSides(count, index)) {
        if (!firstPage && pdf.NewPage(handle) != 0)
            return false;
        firstPage = false;
        const QByteArray bitmap = FileBytes(bitmapBase + QString::number(side) + QStringLiteral(".bmp"));
        if (pdf.StretchDrawFromFile(handle, 0, 0, width, height, bitmap.constData()) != 0)
            return false;
        progress.Step(2);
    }
    return pdf.EndDoc(handle) == 0;
}

} // namespace

bool WritePdfFile(int pageWidthPixels, int pageHeightPixels, float scale, const QString& pdfPath,
                  const QString& bitmapBase, int count, int index, CExportProgress& progress)
{
    try {
        const CWaitCursor wait;
        CPdfLibrary& pdf = CPdfLibrary::Instance();
        if (!pdf.LoadPdfLibrary()) {
            ShowMessageBox("Unexpected error on PdfLibLoad!", IMessageBox::Buttons::ok,
                           IMessageBox::Icon::error);
            progress.Clear();
            return false;
        }
        const CPdfLibrary::Handle handle = pdf.CreatePdf(0, 0);
        if (handle == 0) {
            ShowMessageBox("Could not create PDF file");
            progress.Clear();
            return false;
        }
        const DocumentHandle document(pdf, handle);
        // The library writes beside the target, under a name of its own until the file is whole.
        QTemporaryFile output(pdfPath + QStringLiteral(".XXXXXX"));
        bool written = output.open();
        output.close();
        written = written &&
                  WritePages(pdf, handle, output.fileName(), TenthsOfMillimetre(pageWidthPixels, scale),
                             TenthsOfMillimetre(pageHeightPixels, scale), bitmapBase, count, index, progress);
        written = written && ReplaceTarget(output, pdfPath);
        if (written) {
            progress.SetPos(count * 3);
            ShowMessageBox("PDF file has been successfully created at:\n" + DisplayPath(pdfPath));
        } else {
            ShowWriteError(pdfPath);
        }
        progress.Clear();
        return written;
    } catch (...) {
        progress.Clear();
        ShowUnexpectedError();
        return false;
    }
}
