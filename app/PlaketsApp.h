#pragma once

#include "app/RecentFileList.h"
#include "framework/CommandTarget.h"
#include "output/SharedPrinter.h"

#include <QObject>
#include <QStringList>

#include <memory>

class CChildFrame;
class CCommandLineInfo;
class CDocTemplate;
class CMainFrame;
class CStartupDialogs;

// The application: start-up (folders, settings, the main frame, the first-run dialogs, the
// command line), the application-wide commands and shutdown. Run by main() once the
// QApplication exists.
class CPlaketsApp : public QObject, public CommandTarget
{
    Q_OBJECT

public:
    static constexpr int recentFileCount = 4;

    CPlaketsApp();
    ~CPlaketsApp() override;

    // arguments without the program's own name. False ends the program.
    bool InitInstance(const QStringList& arguments);
    int ExitInstance();

    // Start-up's dialogs, which also serve Edit My Profile; without any, the profile prompt and
    // the tip are skipped and the command does nothing.
    void SetStartupDialogs(CStartupDialogs* dialogs) { startupDialogs = dialogs; }
    // The profile prompt runs while neither "UserProfilePresent" nor "HideProfileDlg" is set.
    // True when the dialog was shown.
    bool ShowFirstRunProfile();
    // The tip runs while "ShowTip" is 1 (absent counts as 1); the dialog's check box is written
    // back. True when the dialog was shown.
    bool ShowTipAtStartup();

    CMainFrame* MainFrame() const { return mainFrame.get(); }
    CRecentFileList& RecentFiles() { return recentFiles; }

    // The maker's web page, opened by the web command and the about box.
    static QString BuildHomePageUrl();
    // The start page of the user guide beside the program.
    static QString HelpFilePath();

    bool OnCommand(int id) override;
    bool OnUpdateCommand(CCmdUI& ui) override;

    void OnFileNew();
    void OnFileOpen();
    void OnExploreSamples();
    void OnEditMyProfile();
    void OnHelpContents();
    void OnCompanyWebSite();
    void OnAppAbout();
    void OnFilePrintSetup();

    // Opens the card file in a document window (or brings forward the window that shows it) and
    // puts it first in the recent-file list; null when it cannot be read.
    CChildFrame* OpenDocumentFile(const QString& path);

private:
    bool ProcessShellCommand(const CCommandLineInfo& info);
    void OpenRecentFile(int index);
    void UpdateRecentFileMenu();

    std::unique_ptr<CMainFrame> mainFrame;
    std::unique_ptr<CDocTemplate> docTemplate;
    // Set up by Print Setup, used by every print job.
    CSharedPrinter printer;
    CRecentFileList recentFiles{recentFileCount};
    CStartupDialogs* startupDialogs = nullptr;
};
