/*
 * Starts the program, carries out the request on its command line and handles the commands that
 * reach the application at the end of the main frame's route. InitInstance prepares folders and
 * settings first, then the recent-file list, the main frame and the document template, because
 * each later step uses earlier ones. Files from the dialogs, the recent list, a drop or the
 * command line all go through OpenDocumentFile, where a null result means that nothing was opened.
 * ExitInstance writes the recent-file list back.
 */
#include "app/PlaketsApp.h"

#include "app/AboutDlg.h"
#include "app/ChildFrame.h"
#include "app/CommandLineInfo.h"
#include "app/DocTemplate.h"
#include "app/MainFrame.h"
#include "app/StartupDialogs.h"
#include "document/Document.h"
#include "framework/AppFolders.h"
#include "framework/CommandIds.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/Settings.h"
#include "framework/Windows1252.h"
#include "output/TemporaryFiles.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QUrl>

using namespace CommandId;

namespace {

// The caller picks the fallback per option: 0 for the two profile options, 1 for ShowTip.
int OptionValue(const char* name, int fallback)
{
    return Settings().GetInt(Settings::options, QLatin1String(name), fallback);
}

constexpr unsigned openFlags = IFileDialog::resizable | IFileDialog::fileMustExist |
                               IFileDialog::hideReadOnly | IFileDialog::overwritePrompt;

} // namespace

CPlaketsApp::CPlaketsApp() = default;

// The registered callback captures this object. It is taken away before the members are destroyed,
// so a document can't reach a recent-file list that no longer exists.
CPlaketsApp::~CPlaketsApp()
{
    CDocument::SetRecentFileList(nullptr);
}

bool CPlaketsApp::InitInstance(const QStringList& arguments)
{
    // What exports killed on the way left behind.
    TemporaryFiles::RemoveStaleFolders();
    AppFolders::graphicsFolder = AppFolders::BesideProgram(QStringLiteral("Graphics"));
    AppFolders::backgroundsFolder = AppFolders::BesideProgram(QStringLiteral("Backgrounds"));
    AppFolders::documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);

    // Qt derives its default settings location from these two names, so they are set before the
    // recent files are loaded.
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillmark"));

    recentFiles.Load();
    // The callback also refreshes the menu through mainFrame, which is created just below; no path
    // may be reported before then.
    CDocument::SetRecentFileList([this](const QString& path) {
        recentFiles.Add(path);
        UpdateRecentFileMenu();
    });

    mainFrame = std::make_unique<CMainFrame>(this);
    mainFrame->setWindowTitle(QStringLiteral("Korvane Quillmark "));
    docTemplate = std::make_unique<CDocTemplate>(mainFrame.get());
    // Each dropped path is opened on its own, so one that fails doesn't keep the rest from
    // opening.
    connect(mainFrame.get(), &CMainFrame::filesDropped, this, [this](const QStringList& paths) {
        for (const QString& path : paths)
            OpenDocumentFile(path);
    });
    // Shows the entries loaded above; later changes to the list refresh the menu themselves.
    UpdateRecentFileMenu();
    mainFrame->show();

    const CCommandLineInfo info = CCommandLineInfo::Parse(arguments);
    ShowFirstRunProfile();
    ShowTipAtStartup();
    // False comes back after a print request and when the file named on the command line could not
    // be opened.
    return ProcessShellCommand(info);
}

int CPlaketsApp::ExitInstance()
{
    recentFiles.Save();
    return 0;
}

// The profile is offered only while both options are 0 and startupDialogs is set; the result tells
// whether it was shown.
bool CPlaketsApp::ShowFirstRunProfile()
{
    if (OptionValue("UserProfilePresent", 0) != 0 || OptionValue("HideProfileDlg", 0) != 0 || !startupDialogs)
        return false;
    startupDialogs->ShowUserProfile();
    return true;
}

bool CPlaketsApp::ShowTipAtStartup()
{
    if (OptionValue("ShowTip", 1) != 1 || !startupDialogs)
        return false;
    const std::optional<bool> showAtStartup = startupDialogs->ShowTipOfTheDay();
    // Without an answer the stored option stays as it was. An answer of false is stored as 0, and
    // the test for 1 above then skips the tip at the next start.
    if (!showAtStartup)
        return false;
    Settings().WriteInt(Settings::options, QStringLiteral("ShowTip"), *showAtStartup ? 1 : 0);
    return true;
}

QString CPlaketsApp::BuildHomePageUrl()
{
    return QStringLiteral("https://www.korvane.example");
}

QString CPlaketsApp::HelpFilePath()
{
    return AppFolders::BesideProgram(QStringLiteral("Help/index.html"));
}

// The result is true when the program should stay open after the request.
bool CPlaketsApp::ProcessShellCommand(const CCommandLineInfo& info)
{
    switch (info.shellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        return true;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(info.fileName) != nullptr;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        // Print the file and end: the program is not kept open for a shell print request.
        if (CChildFrame* frame = OpenDocumentFile(info.fileName)) {
            // OnCommand below doesn't handle FilePrint, so it is sent through the frame's route,
            // where the active view and document are asked first. The document window is closed
            // only after the command has returned.
            mainFrame->RunCommand(FilePrint);
            frame->close();
        }
        return false;
    // Nothing is opened here, yet the program stays open.
    case CCommandLineInfo::FileDDE:
        return true;
    }
    return false;
}

void CPlaketsApp::OnFileNew()
{
    // The empty path asks the template for a new document instead of a file.
    docTemplate->OpenDocumentFile(QString());
}

CChildFrame* CPlaketsApp::OpenDocumentFile(const QString& path)
{
    return docTemplate->OpenDocumentFile(path);
}

void CPlaketsApp::OnFileOpen()
{
    IFileDialog::Request request;
    request.folder = AppFolders::documentsFolder;
    request.filter = QStringLiteral("Business Card Files (*.qlf,*.abc)|*.qlf;*.abc; |All Files (*.*)|*.*|");
    request.flags = openFlags;
    const IFileDialog::Result chosen = IFileDialog::Current().Run(request);
    if (!chosen.Accepted())
        return;
    AppFolders::documentsFolder = chosen.path;
    OpenDocumentFile(chosen.path);
}

// Unlike OnFileOpen, this leaves documentsFolder alone, so browsing the samples doesn't change
// where the next open dialog starts.
void CPlaketsApp::OnExploreSamples()
{
    IFileDialog::Request request;
    request.folder = AppFolders::BesideProgram(QStringLiteral("Samples"));
    request.filter = QStringLiteral("Business Card Files (*.qlf)|*.qlf||");
    request.flags = openFlags;
    const IFileDialog::Result chosen = IFileDialog::Current().Run(request);
    if (chosen.Accepted())
        OpenDocumentFile(chosen.path);
}

void CPlaketsApp::OnEditMyProfile()
{
    if (startupDialogs)
        startupDialogs->ShowUserProfile();
}

void CPlaketsApp::OnHelpContents()
{
    const QString guide = HelpFilePath();
    // openUrl returns false when the guide could not be handed to a browser; the message then
    // gives its path in the platform's notation so the user can open it by hand.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(guide)))
        ShowMessageBox("No web browser could be started to show the user guide. The guide is the file\n" +
                           Windows1252::FromQString(QDir::toNativeSeparators(guide)),
                       IMessageBox::Buttons::ok, IMessageBox::Icon::information);
}

void CPlaketsApp::OnCompanyWebSite()
{
    QDesktopServices::openUrl(QUrl(BuildHomePageUrl()));
}

void CPlaketsApp::OnAppAbout()
{
    CAboutDlg about(mainFrame.get());
    about.exec();
}

void CPlaketsApp::OnFilePrintSetup()
{
    // The dialog writes accepted settings straight into the printer object, so its result needs no
    // handling here.
    QPageSetupDialog dialog(&printer.Printer(), mainFrame.get());
    dialog.exec();
}

// Rebuilds all the texts in list order, so that the entry at index 0 belongs to RecentFileFirst,
// the next to the id after it, and so on.
void CPlaketsApp::UpdateRecentFileMenu()
{
    QStringList menuTexts;
    for (int index = 0; index < recentFiles.Entries().size(); ++index)
        menuTexts.append(recentFiles.MenuText(index));
    mainFrame->ShowRecentFiles(menuTexts);
}

// The index must not be negative, which the id range test in OnCommand ensures; one past the end
// of the list is ignored.
void CPlaketsApp::OpenRecentFile(int index)
{
    if (index >= recentFiles.Entries().size())
        return;
    // The path is copied because opening a file can change the list through the callback set in
    // InitInstance. An entry whose file can't be opened is dropped from the list and the menu.
    const QString path = recentFiles.Entries()[index];
    if (!OpenDocumentFile(path)) {
        recentFiles.Remove(index);
        UpdateRecentFileMenu();
    }
}

bool CPlaketsApp::OnCommand(int id)
{
    // The distance from RecentFileFirst is the list index: RecentFileFirst + 2 opens entry 2.
    if (id >= RecentFileFirst && id <= RecentFileLast) {
        OpenRecentFile(id - RecentFileFirst);
        return true;
    }
    switch (id) {
    case FileNew:
        OnFileNew();
        return true;
    case FileOpen:
        OnFileOpen();
        return true;
    case ExploreSamples:
        OnExploreSamples();
        return true;
    case EditMyProfile:
        OnEditMyProfile();
        return true;
    case FilePrintSetup:
        OnFilePrintSetup();
        return true;
    case HelpContents:
        OnHelpContents();
        return true;
    case AppAbout:
        OnAppAbout();
        return true;
    case CompanyWebSite:
        OnCompanyWebSite();
        return true;
    case AppExit:
        mainFrame->close();
        return true;
    default:
        return false;
    }
}

bool CPlaketsApp::OnUpdateCommand(CCmdUI& ui)
{
    const int id = ui.Id();
    if (id >= RecentFileFirst && id <= RecentFileLast) {
        // With three entries, offsets 0 to 2 are enabled and offset 3 and above are greyed.
        ui.Enable(id - RecentFileFirst < recentFiles.Entries().size());
        return true;
    }
    // These commands are always available, so the item's state is left untouched and true just
    // reports it as handled. The list has to match the cases in OnCommand: a command added there
    // needs its id here too.
    switch (id) {
    case FileNew:
    case FileOpen:
    case ExploreSamples:
    case EditMyProfile:
    case FilePrintSetup:
    case HelpContents:
    case CompanyWebSite:
    case AppAbout:
    case AppExit:
        return true;
    default:
        return false;
    }
}
