/*
 * Carries a document between memory and its file and keeps its views informed. Opening and saving
 * both run the derived class's Serialize over an archive; failures travel as exceptions up to
 * OnOpenDocument and OnSaveDocument, which report them and return false. Either one clears the
 * modified flag only after the whole transfer has succeeded. Before closing, SaveModified may go
 * through DoFileSave to the derived class's DoSave.
 */
#include "document/Document.h"

#include "document/DocumentObserver.h"
#include "framework/Archive.h"
#include "framework/FileException.h"
#include "framework/MessageBox.h"
#include "framework/SaveLoadErrorMessage.h"
#include "framework/UserException.h"
#include "framework/WholeFileCommit.h"
#include "framework/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

// The static inside the function is built on first use, so it is ready whatever the order of
// static initialization. It holds an empty function until SetRecentFileList is called.
std::function<void(const QString&)>& RecentFileList()
{
    static std::function<void(const QString&)> addToRecentFiles;
    return addToRecentFiles;
}

void ReportSaveLoadFailure(const std::exception& error, CArchive::Mode mode)
{
    ShowMessageBox(SaveLoadErrorMessage(error, mode), IMessageBox::Buttons::ok, IMessageBox::Icon::warning);
}

} // namespace

void CDocument::SetPathName(const QString& path, bool addToRecentFiles)
{
    const QFileInfo file(path);
    // The path is stored before the title, so a view that asks for it in OnTitleChanged already
    // gets the new one.
    pathName = file.absoluteFilePath();
    SetTitle(file.fileName());
    // Calling an empty std::function would throw, so the list is tested first.
    if (addToRecentFiles && RecentFileList())
        RecentFileList()(pathName);
}

void CDocument::SetTitle(const QString& newTitle)
{
    title = newTitle;
    for (CDocumentObserver* view : views)
        view->OnTitleChanged();
}

void CDocument::AddView(CDocumentObserver* view)
{
    // A view added twice is kept once, so it gets one call per update and a single RemoveView is
    // enough.
    if (std::find(views.begin(), views.end(), view) == views.end())
        views.push_back(view);
}

void CDocument::RemoveView(CDocumentObserver* view)
{
    std::erase(views, view);
}

void CDocument::UpdateAllViews(CDocumentObserver* sender, const CObject* hint)
{
    // A view may leave or join while it updates; the views of the moment are told.
    const std::vector<CDocumentObserver*> current = views;
    for (CDocumentObserver* view : current) {
        if (view != sender)
            view->OnUpdate(sender, hint);
    }
}

bool CDocument::OnNewDocument()
{
    pathName.clear();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const QString& path)
{
    QFile file(path);
    try {
        if (!file.open(QIODevice::ReadOnly))
            throw CFileException::FromDevice(file);
        CArchive archive(file, CArchive::Mode::load);
        Serialize(archive);
    } catch (const CUserException&) {
        // This exception means that the user already knows the reason, so no second message is
        // shown.
        return false;
    } catch (const std::exception& error) {
        ReportSaveLoadFailure(error, CArchive::Mode::load);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const QString& path)
{
    try {
        StoreToFile(path);
    } catch (const CUserException&) {
        return false;
    } catch (const std::exception& error) {
        ReportSaveLoadFailure(error, CArchive::Mode::store);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

void CDocument::StoreToFile(const QString& path)
{
    // QSaveFile drops its temporary file when it is destroyed without a commit, so an exception
    // from Serialize leaves the old file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw CFileException::FromDevice(file);
    CArchive archive(file, CArchive::Mode::store);
    Serialize(archive);
    if (!CommitWholeFile(file))
        throw CFileException::FromDevice(file);
}

bool CDocument::DoFileSave()
{
    // A file that has since been deleted or moved is treated like a missing path: DoSave gets an
    // empty path and asks for a new one.
    const QFileInfo file(pathName);
    if (pathName.isEmpty() || !file.exists() || !file.isWritable())
        return DoSave(QString(), true);
    return DoSave(pathName, true);
}

bool CDocument::SaveModified()
{
    if (!IsModified())
        return true;
    // The name in the question is the file's own, else the title, else "Untitled".
    QString name = pathName.isEmpty() ? title : QFileInfo(pathName).fileName();
    if (name.isEmpty())
        name = QStringLiteral("Untitled");
    const std::string question = "Save changes to " + Windows1252::FromQString(name) + "?";
    switch (ShowMessageBox(question, IMessageBox::Buttons::yesNoCancel, IMessageBox::Icon::question)) {
    case IMessageBox::Answer::yes:
        return DoFileSave();
    case IMessageBox::Answer::no:
        return true;
    case IMessageBox::Answer::ok:
    case IMessageBox::Answer::cancel:
        break;
    }
    return false;
}

void CDocument::SetRecentFileList(std::function<void(const QString&)> addToRecentFiles)
{
    RecentFileList() = std::move(addToRecentFiles);
}
