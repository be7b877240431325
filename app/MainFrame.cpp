/*
 * Runs the program's main window: menus, tool bars, status bar, properties pane and the area that
 * holds the document windows. Actions and links end in RunCommand, which offers the command along
 * the route from the active card view down to the application. User input anywhere in the program
 * schedules a pass that refreshes all command states, and activating another document window swaps
 * the menu and refills the panes. The frame also registers itself as a source for the active card
 * view and the properties sheet, and the destructor has to take these registrations back. Its
 * rectangle is loaded from the settings at start and stored on closing.
 */
#include "app/MainFrame.h"

#include "app/ChildFrame.h"
#include "app/CommandTable.h"
#include "app/MenuLayout.h"
#include "app/PropFrame.h"
#include "app/ToolBarLayout.h"
#include "dialogs/ModelessPropSheet.h"
#include "document/PlaketsDoc.h"
#include "framework/CommandIds.h"
#include "framework/Settings.h"
#include "view/ActiveCardView.h"
#include "view/PlaketsView.h"
#include "view/ProgressBar.h"
#include "view/PumpMessages.h"
#include "view/StatusBar.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cstdint>

using namespace CommandId;

namespace {

constexpr int statusBarId = ViewStatusBar;
// Must equal the windowId of a bar in CToolBarLayout, as ResetToolbarLayout looks it up with at().
constexpr int moreShapesBarId = 302;
// The smallest size RectToStore lets into the settings.
constexpr int minimumStoredWidth = 770;
constexpr int minimumStoredHeight = 530;
// 1,048,576: the sum of two such values still fits an int with plenty of room.
constexpr std::int32_t farthestStoredValue = 1 << 20;

// In the order x, y, width, height, which LoadWindowRect and SaveWindowRect both rely on.
const char* const rectKeys[] = {"cs_x", "cs_y", "cs_cx", "cs_cy"};

} // namespace

// The command table comes first, since menus and tool bars are built from its actions. The status
// bar and the properties pane must exist before the activation handler is connected, because it
// writes to both.
CMainFrame::CMainFrame(CommandTarget* application)
    : application(application)
    , commands(new CCommandTable(this))
    , mdiArea(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MainFrame"));
    setWindowIcon(QIcon(QStringLiteral(":/quilldesk.svg")));
    setAcceptDrops(true);
    LoadWindowRect();

    mdiArea->setObjectName(QStringLiteral("MdiArea"));
    mdiArea->setBackground(QColor(128, 128, 128));
    setCentralWidget(mdiArea);

    connect(commands, &CCommandTable::commandTriggered, this, &CMainFrame::RunCommand);
    for (int menuId : {CMenuLayout::noDocumentMenu, CMenuLayout::documentMenu})
        menus[menuId] = CMenuLayout::Build(menuId, *commands, this);
    // The menu is found by its title, so the text must match the one CMenuLayout gives it exactly.
    // The list of open windows is added to this menu.
    for (QMenu* menu : menus[CMenuLayout::documentMenu])
        if (menu->title() == QStringLiteral("&Window"))
            windowMenu = menu;
    connect(windowMenu, &QMenu::aboutToShow, this, &CMainFrame::FillWindowMenu);
    for (const auto& [menuId, popups] : menus)
        for (QMenu* popup : popups)
            connect(popup, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
    ShowMenu(CMenuLayout::noDocumentMenu);
    ShowRecentFiles({});

    CreateToolBars();
    CreateStatusBar();
    CreatePropertiesPane();
    progress = std::make_unique<CProgressBar>(this);

    // Qt also sends this signal, with a null window, when the last active window goes away; that
    // is how the menu without a document comes back.
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this] {
        // With no card open, the card view's panes show what they showed at start-up.
        if (mdiArea->subWindowList().isEmpty())
            panes->RestorePaneTexts();
        ShowMenu(ActiveChildFrame() ? CMenuLayout::documentMenu : CMenuLayout::noDocumentMenu);
        ScheduleCommandUpdate();
        ShowActiveSelection();
    });
    // On the application object the filter sees the events of all widgets, dialogs included, so
    // eventFilter must stay cheap.
    qApp->installEventFilter(this);
    UpdateCommandStates();
    // The property pages and effect dialogs talk to the card view of the active document window.
    ActiveCardView::Install([this]() -> IViewMessages* {
        const CChildFrame* child = ActiveChildFrame();
        return child ? child->CardView() : nullptr;
    });
}

CMainFrame::~CMainFrame()
{
    // Closing the document windows activates the others in turn; the frame is past reacting, and
    // the closing views need not rebuild the pages of a sheet that goes with the frame.
    disconnect(mdiArea, nullptr, this, nullptr);
    // Withdrawn only if the installed sheet is still this frame's own; one installed later by
    // someone else is left in place.
    if (&IPropertiesSheet::Current() == propertiesPane->Sheet())
        IPropertiesSheet::Install(nullptr);
    // The installed function captures this frame and must not outlive it.
    ActiveCardView::Install({});
    qApp->removeEventFilter(this);
    progress.reset();
}

// Null for an id without a bar.
QToolBar* CMainFrame::ToolBar(int windowId) const
{
    const auto found = toolBars.find(windowId);
    return found == toolBars.end() ? nullptr : found->second;
}

// Null when no document window is active.
CChildFrame* CMainFrame::ActiveChildFrame() const
{
    return qobject_cast<CChildFrame*>(mdiArea->activeSubWindow());
}

// The area takes over the window. Activating it at the end sets off the handler from the
// constructor, which brings in the document menu and the new card's status and properties.
void CMainFrame::AddChildFrame(CChildFrame* frame)
{
    connect(frame, &CChildFrame::commandRequested, this, &CMainFrame::RunCommand);
    mdiArea->addSubWindow(frame);
    frame->showMaximized();
    mdiArea->setActiveSubWindow(frame);
}

// Texts are matched to commands by position. Two texts show the first two items and hide the rest;
// an empty list leaves only the first, labelled "Recent File", so the menu keeps a placeholder.
void CMainFrame::ShowRecentFiles(const QStringList& menuTexts)
{
    for (int id = RecentFileFirst; id <= RecentFileLast; ++id) {
        const int index = id - RecentFileFirst;
        QAction* action = commands->Action(id);
        action->setText(index < menuTexts.size() ? menuTexts[index] : QStringLiteral("Recent File"));
        action->setVisible(index < menuTexts.size() || index == 0);
    }
}

// The order decides who handles a command: view, document and document window first, then this
// frame, then the application. Without an active document only the last two remain.
std::vector<CommandTarget*> CMainFrame::CommandRoute() const
{
    std::vector<CommandTarget*> route;
    if (CChildFrame* child = ActiveChildFrame())
        route = child->CommandRoute();
    // The targets are used through non-const pointers, while building the route changes nothing in
    // the frame.
    route.push_back(const_cast<CMainFrame*>(this));
    route.push_back(application);
    return route;
}

// The update is scheduled even when nothing ran, as a click may already have flipped the tick of a
// checkable action.
bool CMainFrame::RunCommand(int id)
{
    const bool ran = commands->Execute(id, CommandRoute());
    ScheduleCommandUpdate();
    return ran;
}

void CMainFrame::UpdateCommandStates()
{
    // Cleared before the pass, so a request made while the states are being read schedules another
    // one.
    updateScheduled = false;
    commands->UpdateStates(CommandRoute());
}

void CMainFrame::ScheduleCommandUpdate()
{
    // Like an idle update: one pass after the events that are waiting now.
    if (updateScheduled)
        return;
    updateScheduled = true;
    // However many events ask in between, they end in one pass, because the flag stays set until
    // UpdateCommandStates runs.
    QTimer::singleShot(0, this, &CMainFrame::UpdateCommandStates);
}

// Paints at once instead of queuing an update, so new pane texts appear even while the caller
// keeps the event loop waiting. Before the status bar exists it does nothing.
void CMainFrame::RefreshStatusBar()
{
    if (panes)
        panes->repaint();
}

// A disabled command keeps the check state its CCmdUI already had.
void CMainFrame::EnableAndCheck(CCmdUI* ui, bool enable, int check)
{
    ui->Enable(enable);
    if (enable)
        ui->SetCheck(check);
}

void CMainFrame::HidePropertiesPane()
{
    if (propertiesPane)
        propertiesPane->hide();
}

bool CMainFrame::BeginProgress(int maximum)
{
    return progress->Create(QString(), 100, maximum, messagePane);
}

// The result is what PumpMessages returns and says nothing about the bar.
bool CMainFrame::StepProgress()
{
    progress->StepIt();
    return PumpMessages();
}

// A button id of 0 stands for a separator; other ids need a row in the command table. The bars get
// their places only in the final call to ResetToolbarLayout.
void CMainFrame::CreateToolBars()
{
    for (const CToolBarLayout::Bar& layout : CToolBarLayout::Bars()) {
        auto* bar = new QToolBar(QString::fromLatin1(layout.caption), this);
        bar->setObjectName(QString::fromLatin1(layout.caption));
        bar->setIconSize(QSize(20, 20));
        for (int id : layout.buttons) {
            if (id == 0) {
                bar->addSeparator();
                continue;
            }
            QAction* action = commands->Action(id);
            // The icon is set on the shared action, so it shows wherever else that action appears.
            action->setIcon(QIcon(CToolBarLayout::IconPath(id)));
            bar->addAction(action);
        }
        // Qt's button for the buttons that do not fit has no name a screen reader could read.
        if (auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
            more->setAccessibleName(QStringLiteral("More Buttons"));
        toolBars[layout.windowId] = bar;
    }
    ResetToolbarLayout();
}

// Takes all bars out and adds them again in a fixed order, since position follows the order of
// adding. Which bars are hidden is kept.
void CMainFrame::ResetToolbarLayout()
{
    std::map<int, bool> hidden;
    for (const auto& [id, bar] : toolBars) {
        // Read before removeToolBar, which hides the bar. isHidden tells only whether a bar was
        // hidden itself; isVisible would be false for all of them until the frame is shown.
        hidden[id] = bar->isHidden();
        removeToolBarBreak(bar);
        removeToolBar(bar);
    }
    addToolBar(Qt::TopToolBarArea, toolBars.at(ViewStandardBar));
    addToolBar(Qt::TopToolBarArea, toolBars.at(ToggleFormattingBar));
    addToolBar(Qt::LeftToolBarArea, toolBars.at(ToggleShapesBar));
    // Starts a second column at the left edge for the bar that follows.
    addToolBarBreak(Qt::LeftToolBarArea);
    addToolBar(Qt::LeftToolBarArea, toolBars.at(moreShapesBarId));
    addToolBar(Qt::BottomToolBarArea, toolBars.at(ToggleActionsBar));
    for (const auto& [id, bar] : toolBars)
        bar->setHidden(hidden[id]);
}

void CMainFrame::CreateStatusBar()
{
    panes = new CStatusBar(this);
    panes->setObjectName(QStringLiteral("StatusBar"));
    // Each pane first shows the text of the indicator it was created with; the card view writes
    // the real texts.
    panes->SetPanes({{0, 0, QStringLiteral("Ready")},
                     {165, 150, QStringLiteral("x,y")},
                     {130, 150, QStringLiteral("Card Size")},
                     {259, 80, QStringLiteral("Size")},
                     {59141, 200, QStringLiteral("Zoom")},
                     {59137, 0, QString()},
                     {59138, 0, QString()}});
    setStatusBar(panes);
}

void CMainFrame::CreatePropertiesPane()
{
    propertiesPane = new CPropFrame(this);
    addDockWidget(Qt::RightDockWidgetArea, propertiesPane);
    resizeDocks({propertiesPane}, {propertiesPane->sizeHint().width()}, Qt::Horizontal);
    // The card view and the document reach the sheet through its interface.
    IPropertiesSheet::Install(propertiesPane->Sheet());
}

void CMainFrame::ShowActiveSelection()
{
    // The pages must show the active card's element, never one of another card.
    const CChildFrame* child = ActiveChildFrame();
    if (!child || !child->CardView())
        return;
    CPlaketsView* view = child->CardView();
    const CPlaketsDoc* document = view->GetDocument();
    // Only a single selected element is shown; with none or several selected the view gets null.
    view->ShowElementProperties(document->selection.size() == 1 ? document->FirstSelected() : nullptr, false);
    // The status texts are the active card's too.
    view->UpdateStatusPanes(view->zoom);
    view->ShowSelectionStatus();
}

void CMainFrame::ShowMenu(int menuId)
{
    if (menuId == activeMenu)
        return;
    activeMenu = menuId;
    // Takes only the entries out of the menu bar. The popups live on in the menus map and are
    // added again at the next swap.
    menuBar()->clear();
    // Both menus draw on the same command table, so the texts are applied again at each swap.
    CMenuLayout::ApplyTexts(menuId, *commands);
    for (QMenu* menu : menus[menuId])
        menuBar()->addMenu(menu);
}

// Rebuilds the list each time the menu opens. Only the actions remembered in windowListActions are
// deleted, which leaves the menu's fixed items alone; deleting an action also takes it out of the
// menu.
void CMainFrame::FillWindowMenu()
{
    for (QAction* action : windowListActions)
        delete action;
    windowListActions.clear();
    const QList<QMdiSubWindow*> windows = mdiArea->subWindowList();
    if (windows.isEmpty())
        return;
    windowListActions.append(windowMenu->addSeparator());
    auto* group = new QActionGroup(windowMenu);
    for (int index = 0; index < windows.size(); ++index) {
        QMdiSubWindow* window = windows[index];
        QString title = window->windowTitle();
        // A single ampersand would be read as a mnemonic mark. "Salt & Pepper" as the second
        // window becomes "&2 Salt && Pepper", with the digit as its key.
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = windowMenu->addAction(QStringLiteral("&%1 %2").arg(index + 1).arg(title));
        action->setCheckable(true);
        action->setChecked(window == mdiArea->activeSubWindow());
        action->setActionGroup(group);
        connect(action, &QAction::triggered, this, [this, window] { mdiArea->setActiveSubWindow(window); });
        windowListActions.append(action);
    }
}

// Two commands can stand for one bar. The standard bar is stored under its View id, the other tool
// bars under their Toggle ids. Null means the command concerns no bar, which OnCommand and
// OnUpdateCommand use as their test.
QWidget* CMainFrame::BarForCommand(int id) const
{
    switch (id) {
    case ViewStandardBar:
    case ToggleStandardBar:
        return toolBars.at(ViewStandardBar);
    case ViewShapesBar:
    case ToggleShapesBar:
        return toolBars.at(ToggleShapesBar);
    case ViewFormattingBar:
    case ToggleFormattingBar:
        return toolBars.at(ToggleFormattingBar);
    case ViewActionsBar:
    case ToggleActionsBar:
        return toolBars.at(ToggleActionsBar);
    case ViewStatusBar:
        return panes;
    default:
        return nullptr;
    }
}

// The bar is switched before the layout is reset, as the reset saves and restores the hidden state
// it finds.
void CMainFrame::ToggleBar(QWidget* bar, bool resetLayout)
{
    bar->setHidden(!bar->isHidden());
    if (resetLayout)
        ResetToolbarLayout();
}

// Bar commands are tried first, then the frame's own; false passes the command on to the
// application.
bool CMainFrame::OnCommand(int id)
{
    if (QWidget* bar = BarForCommand(id)) {
        // The View menu's Standard and Status Bar items only show or hide their bar; the other
        // toggles also put the tool bars back into their default arrangement.
        ToggleBar(bar, id != ViewStandardBar && id != ViewStatusBar);
        return true;
    }
    switch (id) {
    case Properties:
        // Brings the pane back after its close button hid it.
        propertiesPane->Sheet()->ShowPane();
        return true;
    case WindowCascade:
        mdiArea->cascadeSubWindows();
        return true;
    case WindowTile:
        mdiArea->tileSubWindows();
        return true;
    case WindowArrangeIcons: {
        // Minimised document windows line up along the bottom edge.
        int left = 0;
        for (QMdiSubWindow* window : mdiArea->subWindowList()) {
            if (!window->isMinimized())
                continue;
            window->move(left, mdiArea->viewport()->height() - window->height());
            // Each window starts where the one before it ended: with widths of 160 they stand at
            // 0, 160 and 320.
            left += window->width();
        }
        return true;
    }
    default:
        return false;
    }
}

bool CMainFrame::OnUpdateCommand(CCmdUI& ui)
{
    if (QWidget* bar = BarForCommand(ui.Id())) {
        // Based on isHidden, as in ToggleBar, so a bar counts as shown even while the frame itself
        // is not visible.
        ui.SetCheck(bar->isHidden() ? 0 : 1);
        return true;
    }
    switch (ui.Id()) {
    case Properties:
        ui.Enable(true);
        return true;
    case WindowCascade:
    case WindowTile:
    case WindowArrangeIcons:
        ui.Enable(!mdiArea->subWindowList().isEmpty());
        return true;
    default:
        return false;
    }
}

QMenu* CMainFrame::createPopupMenu()
{
    // The bars' own context menu: each tool bar by its caption, and the status bar.
    auto* menu = new QMenu(this);
    for (int id : {ToggleStandardBar, ToggleShapesBar, ToggleFormattingBar, ToggleActionsBar, ViewStatusBar})
        menu->addAction(commands->Action(id));
    menu->addAction(propertiesPane->toggleViewAction());
    // This menu is not among those whose opening refreshes the states in the constructor, so it is
    // done here.
    UpdateCommandStates();
    return menu;
}

bool CMainFrame::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        // The prompt of the highlighted item, or the idle text when nothing is highlighted.
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        panes->SetPaneText(messagePane, tip.isEmpty() ? QStringLiteral("Ready") : tip);
        // Taken as handled, since QMainWindow would otherwise show the tip as a temporary message
        // of its own.
        return true;
    }
    return QMainWindow::event(event);
}

// Only watches: the event always goes on to the base class. These are moments after which the
// selection, the focus or the active window may be different.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu: // the right click before it may have changed the selection
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
        ScheduleCommandUpdate();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

// Web addresses among the dropped items are passed over, and a drop without a single local file is
// not accepted. The frame opens nothing itself but sends the paths out in one signal.
void CMainFrame::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    emit filesDropped(paths);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Stored first, so the rectangle is kept even when the user then cancels closing.
    SaveWindowRect(RectToStore(QRect(frameGeometry().topLeft(), size()), isMinimized()));
    // Every changed card is asked about before any window closes, so a Cancel keeps them all.
    std::vector<CChildFrame*> children;
    for (QMdiSubWindow* window : mdiArea->subWindowList())
        if (auto* child = qobject_cast<CChildFrame*>(window))
            children.push_back(child);
    // Nothing is closed in this loop: a Cancel at the third card leaves the first two open, even
    // if they were just saved.
    for (CChildFrame* child : children) {
        if (!child->GetDocument()->SaveModified()) {
            event->ignore();
            return;
        }
    }
    // Each card is saved or its changes given up: the windows close without asking again.
    for (CChildFrame* child : children)
        child->GetDocument()->SetModifiedFlag(false);
    mdiArea->closeAllSubWindows();
    // A window that is still listed has refused to close, so the frame stays open too.
    if (!mdiArea->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    event->accept();
}

// Whole-number division: a screen of 1920 by 1080 gives position 38, 21 and size 1792 by 864.
QRect CMainFrame::DefaultWindowRect(const QSize& screen)
{
    return QRect(screen.width() / 50, screen.height() / 50, screen.width() * 14 / 15,
                 screen.height() * 12 / 15);
}

// Corrects the size first, then the position, because the checks of the right and bottom edges
// need the final size. On a desktop of 1920 by 1080, a width of 2000 becomes 1910 at left 5, and a
// window 800 wide at left 1500 would end at 2300 and is centred at 560.
QRect CMainFrame::CorrectStoredRect(QRect stored, const QSize& desktop, const QList<QRect>& screens)
{
    const int desktopWidth = desktop.width();
    const int desktopHeight = desktop.height();
    int left = stored.x();
    int top = stored.y();
    // A stored size of zero or less would put the window out of reach: the default's is used.
    const QSize defaultSize = DefaultWindowRect(desktop).size();
    int width = stored.width() > 0 ? stored.width() : defaultSize.width();
    int height = stored.height() > 0 ? stored.height() : defaultSize.height();
    // A window exactly as wide as the desktop is shrunk as well.
    if (width >= desktopWidth) {
        width = desktopWidth - 10;
        left = 5;
    }
    if (height >= desktopHeight) {
        height = desktopHeight - 10;
        top = 5;
    }
    if (left + width > desktopWidth)
        left = desktopWidth / 2 - width / 2;
    if (top + height > desktopHeight)
        top = desktopHeight / 2 - height / 2;
    const QRect corrected(left, top, width, height);
    // A window that would lie wholly off every screen could never be reached: centre it.
    const bool onSomeScreen = std::any_of(screens.begin(), screens.end(), [&corrected](const QRect& screen) {
        return screen.intersects(corrected);
    });
    if (!onSomeScreen)
        return QRect(desktopWidth / 2 - width / 2, desktopHeight / 2 - height / 2, width, height);
    return corrected;
}

// Positions down to -10 are kept; anything farther left or above becomes 10, as does the position
// of a minimised window. So x = -8 stays and x = -50 turns into 10, while a size of 640 by 480 is
// stored as 770 by 530.
QRect CMainFrame::RectToStore(const QRect& actual, bool minimized)
{
    const int left = !minimized && actual.x() >= -10 ? actual.x() : 10;
    const int top = !minimized && actual.y() >= -10 ? actual.y() : 10;
    return QRect(left, top, std::max(actual.width(), minimumStoredWidth),
                 std::max(actual.height(), minimumStoredHeight));
}

// Without stored options the default rectangle is used and written at once. If just one of the
// four values is missing, the others are dropped too and the default applies, as a mix of stored
// and default values could fit badly.
void CMainFrame::LoadWindowRect()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // Stands in when Qt reports no primary screen.
    const QSize desktop = screen ? screen->geometry().size() : QSize(1024, 768);
    QRect rect = DefaultWindowRect(desktop);

    const Settings settings;
    if (!settings.HasSection(Settings::options)) {
        SaveWindowRect(rect);
    } else {
        int values[4] = {};
        bool all = true;
        for (int index = 0; index < 4 && all; ++index) {
            const std::optional<std::int32_t> value =
                settings.ReadInt(Settings::options, QLatin1String(rectKeys[index]));
            all = value.has_value();
            // Farther lies off every screen or past its size either way; bounded, the rectangle's
            // arithmetic cannot overflow.
            values[index] = std::clamp(value.value_or(0), -farthestStoredValue, farthestStoredValue);
        }
        if (all) {
            QList<QRect> screens;
            for (QScreen* each : QGuiApplication::screens())
                screens.append(each->geometry());
            rect = CorrectStoredRect(QRect(values[0], values[1], values[2], values[3]), desktop, screens);
        }
    }
    // resize takes the size without the window frame and move the position including it.
    // closeEvent stores just this pair, so the window does not creep from one start to the next.
    resize(rect.size());
    move(rect.topLeft());
}

// Writes the values as given; closeEvent has them adjusted by RectToStore beforehand.
void CMainFrame::SaveWindowRect(const QRect& rect)
{
    Settings settings;
    const int values[4] = {rect.x(), rect.y(), rect.width(), rect.height()};
    for (int index = 0; index < 4; ++index)
        settings.WriteInt(Settings::options, QLatin1String(rectKeys[index]), values[index]);
}
