#include "output/PdfExport.h"

#include "framework/DisplayUnit.h"
#include "framework/MessageBox.h"
#include "framework/Settings.h"
#include "framework/WaitCursor.h"
#include "output/ExportMessages.h"
#include "output/JobProgress.h"
#include "output/PdfLibrary.h"
#include "output/TemporaryFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <vector>

namespace {

// The author the PDF names, a setting; the maker's web address unless it was set.
const char* const authorSetting = "PdfAuthor";
const char* const defaultAuthor = "https://www.korvane.example";

// Pixels at scale pixels per hundredth of an inch, in tenths of a millimetre.
int TenthsOfMillimetre(int pixels, float scale)
{
    return static_cast<int>(std::trunc(pixels * DisplayUnit::centimetresPerInch / scale));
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
// one, is replaced, never first removed); false with the cause when it could not.
bool ReplaceTarget(QTemporaryFile& finished, const QString& target, std::string& cause)
{
    QFile::setPermissions(finished.fileName(), PermissionsFor(target));
    if (std::rename(FileBytes(finished.fileName()).constData(), FileBytes(target).constData()) != 0) {
        cause = std::string("The finished file could not take the name: ") + std::strerror(errno) + ".";
        return false;
    }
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

// The library's words for why the document's last call failed.
std::string LibraryCause(CPdfLibrary& pdf, CPdfLibrary::Handle handle)
{
    char cause[1024] = {};
    if (!pdf.GetErrorMsg || pdf.GetErrorMsg(handle, cause, sizeof cause) != 0)
        return {};
    return cause;
}

// Writes the document's pages into the file of the handle; false, with the library's cause, when
// a call failed.
bool WritePages(CPdfLibrary& pdf, CPdfLibrary::Handle handle, const QString& output, int width, int height,
                const QString& bitmapBase, int count, int index, IJobProgress& progress, std::string& cause)
{
    Settings settings;
    const std::string author =
        settings.GetString(Settings::options, QLatin1String(authorSetting), defaultAuthor);
    const QByteArray outputName = FileBytes(output);
    const auto failed = [&] {
        cause = LibraryCause(pdf, handle);
        return false;
    };
    const bool begun = pdf.SetStrProp(handle, CPdfLibrary::authorProperty, author.c_str()) == 0 &&
                       pdf.SetNumProp(handle, CPdfLibrary::pageWidthProperty, width) == 0 &&
                       pdf.SetNumProp(handle, CPdfLibrary::pageHeightProperty, height) == 0 &&
                       pdf.SetNumProp(handle, CPdfLibrary::compressProperty, 1) == 0 &&
                       pdf.SetStrProp(handle, CPdfLibrary::fileNameProperty, outputName.constData()) == 0 &&
                       pdf.BeginDoc(handle) == 0;
    if (!begun)
        return failed();
    bool firstPage = true;
    for (const int side : PageSides(count, index)) {
        if (!firstPage && pdf.NewPage(handle) != 0)
            return failed();
        firstPage = false;
        const QByteArray bitmap = FileBytes(bitmapBase + QString::number(side) + QStringLiteral(".bmp"));
        if (pdf.StretchDrawFromFile(handle, 0, 0, width, height, bitmap.constData()) != 0)
            return failed();
        progress.Step(2);
    }
    return pdf.EndDoc(handle) == 0 || failed();
}

} // namespace

void ShowPdfWriteError(const QString& pdfPath, const std::string& cause)
{
    ShowMessageBox("Error writing to pdf file: " + DisplayPath(pdfPath) + "\n" +
                       (cause.empty()
                            ? "File may be used by some other application. Close the file and try again."
                            : cause),
                   IMessageBox::Buttons::ok, IMessageBox::Icon::error);
}

bool WritePdfFile(int pageWidthPixels, int pageHeightPixels, float scale, const QString& pdfPath,
                  const QString& bitmapBase, int count, int index, IJobProgress& progress)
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
        // The library writes beside the target, under a name of its own that says what it is,
        // until the file is whole.
        QTemporaryFile output(TemporaryFiles::BesideTemplate(pdfPath));
        std::string cause;
        bool written = output.open();
        if (!written)
            cause = "No file can be made in its folder: " + output.errorString().toStdString() + ".";
        output.close();
        written =
            written && WritePages(pdf, handle, output.fileName(), TenthsOfMillimetre(pageWidthPixels, scale),
                                  TenthsOfMillimetre(pageHeightPixels, scale), bitmapBase, count, index,
                                  progress, cause);
        written = written && ReplaceTarget(output, pdfPath, cause);
        if (written) {
            progress.SetPos(count * 3);
            ShowMessageBox("PDF file has been successfully created at:\n" + DisplayPath(pdfPath));
        } else {
            ShowPdfWriteError(pdfPath, cause);
        }
        progress.Clear();
        return written;
    } catch (...) {
        progress.Clear();
        ShowUnexpectedError();
        return false;
    }
}
