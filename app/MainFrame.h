#pragma once

#include "framework/CommandTarget.h"

#include <QMainWindow>

#include <map>
#include <memory>
#include <vector>

class CCommandTable;
class CChildFrame;
class CProgressBar;
class CPropFrame;
class CStatusBar;
class QMdiArea;
class QMenu;
class QToolBar;

// The program's main window: both menus, the five tool bars, the status bar with its panes, the
// document windows and the docked Properties pane. It keeps its window rectangle in the settings
// and routes every command to the active view, the active document, itself and the application.
class CMainFrame : public QMainWindow, public CommandTarget
{
    Q_OBJECT

public:
    // Status bar pane indices (pane 0 holds the messages).
    enum Pane
    {
        messagePane = 0,
        cardSizePane = 1,
        mousePane = 2,
        zoomPane = 3,
        selectionPane = 4,
    };

    // application is the last target of the command route.
    explicit CMainFrame(CommandTarget* application);
    ~CMainFrame() override;

    CCommandTable& Commands() const { return *commands; }
    CStatusBar* StatusPanes() const { return panes; }
    CPropFrame* PropertiesPane() const { return propertiesPane; }
    QMdiArea* MdiArea() const { return mdiArea; }
    // The tool bar with this window id, or null.
    QToolBar* ToolBar(int windowId) const;
    // 128 while no document window is active, 129 while one is.
    int ActiveMenu() const { return activeMenu; }
    CChildFrame* ActiveChildFrame() const;

    void AddChildFrame(CChildFrame* frame);
    // The recent-file entries of the File menu; without any, one greyed "Recent File" item.
    void ShowRecentFiles(const QStringList& menuTexts);

    // The route a command takes: active view, active document, frame, application.
    std::vector<CommandTarget*> CommandRoute() const;
    bool RunCommand(int id);
    // The update pass: every action's enabled and checked state from its handler.
    void UpdateCommandStates();

    // Repaints the status bar at once (a long job shows its texts without returning to the loop).
    void RefreshStatusBar();
    static void EnableAndCheck(CCmdUI* ui, bool enable, int check);
    void HidePropertiesPane();
    // The progress bar of long jobs, in pane 0; the job sets its text and clears it itself.
    CProgressBar& Progress() const { return *progress; }
    // Shows the progress bar over pane 0 with the range 0 to maximum.
    bool BeginProgress(int maximum);
    // Advances the progress bar by one step and lets waiting events through; false once the user
    // asked to close a window, so the job can stop.
    bool StepProgress();
    // Puts the bars back into their default arrangement; a hidden bar stays hidden.
    void ResetToolbarLayout();

    // Window rectangle rules, public for their tests. The default covers most of the screen; a
    // stored rectangle is fitted to the desktop, a width or height of zero or less replaced by the
    // default's; the rectangle stored at closing has a minimum size and a position that is never
    // far off the screen.
    static QRect DefaultWindowRect(const QSize& screen);
    static QRect CorrectStoredRect(QRect stored, const QSize& desktop, const QList<QRect>& screens);
    static QRect RectToStore(const QRect& actual, bool minimized);

    bool OnCommand(int id) override;
    bool OnUpdateCommand(CCmdUI& ui) override;

signals:
    void filesDropped(const QStringList& paths);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QMenu* createPopupMenu() override;

private:
    void CreateToolBars();
    void CreateStatusBar();
    void CreatePropertiesPane();
    void ShowMenu(int menuId);
    void ShowActiveSelection();
    void FillWindowMenu();
    void ScheduleCommandUpdate();
    void ToggleBar(QWidget* bar, bool resetLayout);
    QWidget* BarForCommand(int id) const;
    void LoadWindowRect();
    static void SaveWindowRect(const QRect& rect);

    CommandTarget* application;
    CCommandTable* commands;
    CStatusBar* panes = nullptr;
    CPropFrame* propertiesPane = nullptr;
    std::unique_ptr<CProgressBar> progress;
    QMdiArea* mdiArea;
    std::map<int, QToolBar*> toolBars;
    std::map<int, QList<QMenu*>> menus;
    QMenu* windowMenu = nullptr;
    QList<QAction*> windowListActions;
    int activeMenu = 0;
    bool updateScheduled = false;
};
