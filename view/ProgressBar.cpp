/*
 * Places a QProgressBar over one pane of a CStatusBar and keeps it fitted there. Create makes the
 * control a child of the bar and saves the pane's text; later operations reach the bar through
 * HostBar, which gives null once the control is gone, so that one test guards them. An event
 * filter on the bar calls Resize when the bar changes size or is laid out again. Clear undoes all
 * this, and also runs at the start of Create and on destruction.
 */
#include "view/ProgressBar.h"

#include "view/StatusBar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QProgressBar>

#include <algorithm>

namespace {

// What the message pane shows when no command is highlighted.
const char* const idleMessage = "Ready";

} // namespace

CProgressBar::CProgressBar(QWidget* mainWindow)
    : mainWindow(mainWindow)
{}

CProgressBar::~CProgressBar()
{
    Clear();
}

bool CProgressBar::Create(const QString& text, int sizePercent, int maximum, int pane)
{
    CStatusBar* bar = GetStatusBar();
    if (!bar || pane < 0 || pane >= bar->PaneCount())
        return false;
    // Comes before PaneText is read below, so that previousText does not pick up the text of an
    // earlier job.
    Clear();

    control = new QProgressBar(bar);
    control->setTextVisible(false);
    control->setGeometry(bar->PaneRect(pane));
    // Shown before Resize runs, since Resize writes the pane's text only while the control is not
    // hidden.
    control->show();
    SetRange(0, maximum, 1);
    SetStep(1);
    this->text = text;
    barSize = sizePercent;
    this->pane = pane;
    previousText = bar->PaneText(pane);
    // A new control starts at the pane's rectangle, so the fitted one must be applied anew.
    lastRect = QRect();
    bar->installEventFilter(this);
    Resize();
    return true;
}

void CProgressBar::SetRange(int lower, int upper, int step)
{
    if (!HostBar())
        return;
    // The position is held inside the new range; a fresh control starts at the lower end.
    const int position = control->value();
    control->setRange(lower, upper);
    // The inner max keeps the bounds in order when upper is below lower, as std::clamp requires.
    control->setValue(std::clamp(position, lower, std::max(lower, upper)));
    this->step = step;
}

void CProgressBar::SetPos(int position)
{
    if (!HostBar())
        return;
    control->show();
    control->setValue(std::clamp(position, control->minimum(), control->maximum()));
}

void CProgressBar::SetStep(int step)
{
    if (!HostBar())
        return;
    control->show();
    this->step = step;
}

void CProgressBar::StepIt()
{
    if (!HostBar())
        return;
    control->show();
    const int lower = control->minimum();
    const int upper = control->maximum();
    int position = control->value() + step;
    // The end itself is still shown; only a position beyond it wraps. With range 0 to 10, value 9
    // and step 3 give 12, which becomes 2. Testing upper > lower also avoids a remainder by zero.
    if (upper > lower && position > upper)
        position = lower + (position - lower) % (upper - lower);
    control->setValue(std::clamp(position, lower, upper));
}

void CProgressBar::SetText(const QString& text)
{
    if (!HostBar())
        return;
    this->text = text;
    Resize();
}

void CProgressBar::Clear()
{
    CStatusBar* bar = HostBar();
    if (!bar)
        return;
    control->hide();
    bar->removeEventFilter(this);
    const QString restored = pane == 0 ? QString::fromLatin1(idleMessage) : previousText;
    bar->SetPaneText(pane, restored + QLatin1Char(' '));
    // The QPointer turns null here, so a second Clear, or the destructor after one, finds no bar
    // and returns.
    delete control;
}

CStatusBar* CProgressBar::GetStatusBar() const
{
    if (!mainWindow)
        return nullptr;
    // Direct children are searched first, so a main window's own status bar wins.
    return mainWindow->findChild<CStatusBar*>();
}

bool CProgressBar::Resize()
{
    CStatusBar* bar = HostBar();
    if (!bar)
        return false;
    if (!control->isHidden())
        bar->SetPaneText(pane, text);

    const QFontMetrics metrics(bar->font());
    const QRect paneRect = bar->PaneRect(pane);
    int left = paneRect.left();
    int top = paneRect.top();
    int right = left + paneRect.width();
    int bottom = top + paneRect.height();
    if (!text.isEmpty())
        left += metrics.horizontalAdvance(text) + 4 * metrics.horizontalAdvance(QLatin1Char(' '));
    // With left 50, right 250 and barSize 75, a quarter of the 200 pixels goes and right becomes
    // 200.
    right -= (100 - barSize) * (right - left) / 100;
    // A text wider than the pane puts left beyond right; the bar then gets width zero, not a
    // negative one.
    right = std::max(right, left);
    const int inset = (bottom - top) / 10;
    top += inset;
    bottom -= inset;

    const QRect fitted(left, top, right - left, bottom - top);
    if (fitted != lastRect) {
        control->setGeometry(fitted);
        lastRect = fitted;
    }
    return true;
}

bool CProgressBar::eventFilter(QObject* watched, QEvent* event)
{
    // The bar's layout has placed its panes by the time these reach us.
    if (watched == HostBar() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        Resize();
    return QObject::eventFilter(watched, event);
}

CStatusBar* CProgressBar::HostBar() const
{
    return control ? qobject_cast<CStatusBar*>(control->parentWidget()) : nullptr;
}
