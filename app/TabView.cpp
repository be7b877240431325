/*
 * Paints the task pane by hand and turns clicks into side changes and card view actions. The
 * static rectangles are the shared map: painting, hit testing, the cursor and the item list for
 * assistive tools all work from them. The pane observes the document, and each notification
 * schedules a repaint, which first brings currentTab in line with the side being edited. In the
 * other direction, a click goes through PressAt, which passes the side to the card view and the
 * side label.
 */
#include "app/TabView.h"

#include "app/ParentView00.h"
#include "app/TaskPaneAccessible.h"
#include "document/PlaketsDoc.h"
#include "view/PlaketsView.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// A link is 145 x 15 pixels; the links follow each other every 20 pixels below the heading.
QRect Link(int top)
{
    // QRect's two-point constructor includes both corners, so columns 5 to 149 make 145 pixels and
    // top to top + 14 makes 15 rows.
    return QRect(QPoint(5, top), QPoint(149, top + 14));
}

QRect Box(int left, int top, int right, int bottom)
{
    // Right and bottom are exclusive here, hence the - 1: Box(40, 10, 65, 35) covers columns 40 to
    // 64 and rows 10 to 34, 25 pixels each way.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

const QColor paneColour(0xD8, 0xE4, 0xF8);
const QColor linkBoxColour(0xB2, 0xEE, 0xEE);
const QColor headingColour(0xC0, 0xC0, 0xC0);
const QColor greyPenColour(0xC0, 0xC0, 0xC0);
const QColor orangePenColour(0xFF, 0x80, 0x00);
const QColor linkTextColour(0x00, 0x40, 0xFF);

const QString addPictureText = QStringLiteral("Add Logo / Picture");
const QString addBackSideText = QStringLiteral("Add Card BackSide");
const QString removeBackSideText = QStringLiteral("Remove BackSide");
const QString resizeText = QStringLiteral("Resize Card");
const QString exportText = QStringLiteral("Save for PrintShop");
const QString colourText = QStringLiteral("Set Background Color");
const QString setBackgroundText = QStringLiteral("Set Background Pic");
const QString clearBackgroundText = QStringLiteral("Clear Background Pic");
const QString profileText = QStringLiteral("Edit My Profile");

} // namespace

const QRect CTabView::frontTab = Box(40, 10, 65, 35);
const QRect CTabView::backTab = Box(40, 60, 65, 85);
const QRect CTabView::headingBox = Box(0, 125, 145, 140);
const QRect CTabView::pictureLink = Link(145);
const QRect CTabView::backSideLink = Link(165);
const QRect CTabView::sizeLink = Link(185);
const QRect CTabView::exportLink = Link(205);
const QRect CTabView::colourLink = Link(225);
const QRect CTabView::backgroundLink = Link(245);
const QRect CTabView::profileLink = Link(265);

CTabView::CTabView(CPlaketsDoc* document, CPlaketsView* cardView, CParentView00* sideLabel, QWidget* parent)
    : QWidget(parent)
    , document(document)
    , cardView(cardView)
    , sideLabel(sideLabel)
    , frontPicture(QStringLiteral(":/card-front.svg"))
    , backPicture(QStringLiteral(":/card-back.svg"))
{
    // Without tracking, Qt reports mouse moves only while a button is held, and the hand cursor
    // would not appear on hovering.
    setMouseTracking(true);
    // The painted tabs and links reach assistive tools through an interface of their own.
    static const bool accessible = (QAccessible::installFactory(&CTaskPaneAccessible::Create), true);
    (void)accessible;
    // Paired with RemoveView in the destructor, which also uses the pointer, so the document must
    // outlive the pane.
    document->AddView(this);
}

CTabView::~CTabView()
{
    document->RemoveView(this);
}

bool CTabView::TwoSided() const
{
    return document->sideCount == 2;
}

bool CTabView::HasBackground() const
{
    return document->HasBackground();
}

std::vector<CTabView::Item> CTabView::Items() const
{
    std::vector<Item> items{{QStringLiteral("Card Front"), frontTab, true, currentTab == 1}};
    if (TwoSided())
        items.push_back({QStringLiteral("Card Back"), backTab, true, currentTab == 2});
    for (const QRect& link :
         {pictureLink, backSideLink, sizeLink, exportLink, colourLink, backgroundLink, profileLink})
        items.push_back({LinkText(link), link});
    return items;
}

// A link is recognised by comparing rectangles, so no two links may share the same one. A
// rectangle that is no link gives an empty text.
QString CTabView::LinkText(const QRect& link) const
{
    if (link == backSideLink)
        return TwoSided() ? removeBackSideText : addBackSideText;
    if (link == sizeLink)
        return resizeText;
    if (link == pictureLink)
        return addPictureText;
    if (link == exportLink)
        return exportText;
    if (link == colourLink)
        return colourText;
    if (link == profileLink)
        return profileText;
    if (link == backgroundLink)
        return HasBackground() ? clearBackgroundText : setBackgroundText;
    return QString();
}

// Runs at the start of each paint, so the tabs are drawn for the right side even when the change
// came from elsewhere. On a one-sided card the document's currentSide is ignored and 1 is used.
// The comparison keeps an ordinary repaint from calling the side label.
void CTabView::FollowTheEditedSide()
{
    // After the back side is removed the view edits the front: the tabs and the label follow.
    const int edited = TwoSided() ? document->currentSide : 1;
    if (edited != currentTab) {
        currentTab = edited;
        sideLabel->SetSide(currentTab);
    }
}

void CTabView::DrawTab(QPainter& painter, const QRect& tab, const QIcon& picture, bool active,
                       const QString& caption)
{
    picture.paint(&painter, tab);
    QPen outline(active ? orangePenColour : greyPenColour, active ? 2 : 1);
    outline.setJoinStyle(Qt::MiterJoin);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    // drawRect's outline reaches one pixel beyond the given width and height, so the size is
    // reduced by one to keep the right and bottom lines on the tab's last pixels.
    painter.drawRect(tab.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.drawText(QRect(tab.left() - 15, tab.bottom() + 3, 50, 20),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, caption);
}

void CTabView::paintEvent(QPaintEvent*)
{
    FollowTheEditedSide();

    QPainter painter(this);
    painter.fillRect(rect(), paneColour);
    QFont font = LinkFont(width());
    painter.setFont(font);

    DrawTab(painter, frontTab, frontPicture, currentTab == 1, QStringLiteral("Card Front"));
    if (TwoSided())
        DrawTab(painter, backTab, backPicture, currentTab == 2, QStringLiteral("Card Back"));

    // Relies on pictureLink being the topmost link and profileLink the lowest. Their union spans
    // rows 145 to 279; grown by 5 it starts at row 140, directly below the heading box, which ends
    // at row 139.
    painter.fillRect(pictureLink.united(profileLink).adjusted(-5, -5, 5, 5), linkBoxColour);
    painter.fillRect(headingBox, headingColour);
    painter.setPen(Qt::black);
    painter.drawText(headingBox, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("  Common Tasks:"));

    // The underline is added only now, so the heading and the tab captions stay plain.
    font.setUnderline(true);
    painter.setFont(font);
    painter.setPen(linkTextColour);
    for (const QRect& link :
         {backSideLink, sizeLink, pictureLink, exportLink, colourLink, profileLink, backgroundLink})
        painter.drawText(link, Qt::AlignLeft | Qt::AlignTop, LinkText(link));
}

// A new link text has to be added here as well, or LinkFont will not measure it and it may be cut
// off.
QStringList CTabView::AllLinkTexts()
{
    return {addPictureText, addBackSideText,   removeBackSideText,  resizeText, exportText,
            colourText,     setBackgroundText, clearBackgroundText, profileText};
}

// The pane is narrower than its links were drawn for: the texts shrink rather than being cut off.
QFont CTabView::LinkFont(int paneWidth)
{
    constexpr int largest = 12;
    constexpr int smallest = 8;
    constexpr int rightMargin = 3;
    QFont font(QStringLiteral("Arial"));
    const int room = paneWidth - pictureLink.left() - rightMargin;
    // Tries sizes downwards until the widest text fits: a pane 110 pixels wide leaves 110 - 5 - 3
    // = 102. When even 8 pixels is too wide, the loop runs out and the font stays at 8. Since both
    // forms of a changing link are measured, adding or removing the back side does not alter the
    // text size.
    for (int size = largest; size >= smallest; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        const QStringList texts = AllLinkTexts();
        if (std::all_of(texts.begin(), texts.end(),
                        [&](const QString& text) { return metrics.horizontalAdvance(text) <= room; }))
            break;
    }
    return font;
}

void CTabView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    bool overLink = false;
    for (const QRect& link :
         {pictureLink, backSideLink, sizeLink, exportLink, colourLink, backgroundLink, profileLink})
        overLink = overLink || link.contains(point);
    // On a one-sided card the front tab is no link either.
    const bool overTab = TwoSided() && (frontTab.contains(point) || backTab.contains(point));
    if (overLink || overTab)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void CTabView::mousePressEvent(QMouseEvent* event)
{
    PressAt(event->position().toPoint());
}

void CTabView::PressAt(const QPoint& point)
{
    struct LinkAction
    {
        const QRect& link;
        int action;
    };
    // The background action is chosen by the same test as the link's text and before any action
    // runs, so the click does what the link says.
    const LinkAction actions[] = {
        {backSideLink, CPlaketsView::TASK_TOGGLE_BACK_SIDE},
        {sizeLink, CPlaketsView::TASK_RESIZE_CARD},
        {pictureLink, CPlaketsView::TASK_ADD_PICTURE},
        {exportLink, CPlaketsView::TASK_SAVE_FOR_PRINTSHOP},
        {colourLink, CPlaketsView::TASK_BACKGROUND_COLOR},
        {backgroundLink,
         HasBackground() ? CPlaketsView::TASK_CLEAR_BACKGROUND_PIC : CPlaketsView::TASK_SET_BACKGROUND_PIC},
        {profileLink, CPlaketsView::TASK_EDIT_PROFILE},
    };
    // The link rectangles do not overlap, so at most one action runs even without a break. The
    // 5-pixel gaps between links start nothing.
    for (const LinkAction& entry : actions)
        if (entry.link.contains(point))
            cardView->DoTaskAction(entry.action);

    // A point on neither tab, such as one on a link, keeps currentTab, and the steps below still
    // run with it. The back tab's area counts only while the card has two sides.
    if (frontTab.contains(point))
        currentTab = 1;
    else if (TwoSided() && backTab.contains(point))
        currentTab = 2;
    // Every click hands the tab's side to the card view again and gives it the focus.
    cardView->SetCurrentSide(currentTab);
    sideLabel->SetSide(currentTab);
    emit activated();
    update();
}

void CTabView::OnUpdate(CDocumentObserver*, const CObject*)
{
    // Sender and hint are not looked at: any change may alter the tabs or a link's text, so the
    // whole pane is repainted.
    update();
}
