/*
 * Moves values between the selected element and seven property pages that live in one tab widget.
 * ShowPagesFor picks the tabs for a type code, the Load methods copy the element into the pages'
 * value structs, and the Apply methods write those structs back. A load redraws just the active
 * page; another page refreshes when currentChanged makes it active. While an Update object lives,
 * Updating() is true, so values that are still being replaced are not taken back from the
 * controls. Apply reads the structs, not the controls, so a page's edits must have reached its
 * values first.
 */
#include "dialogs/ModelessPropSheet.h"

#include "dialogs/FontPage.h"
#include "dialogs/PropBlank.h"
#include "dialogs/PropImgEdit.h"
#include "dialogs/PropLine.h"
#include "dialogs/PropShape.h"
#include "dialogs/PropShapeGeneral.h"
#include "dialogs/PropText.h"
#include "elements/Element.h"
#include "elements/ElementType.h"
#include "elements/KvImage.h"
#include "elements/Line.h"
#include "framework/CaughtException.h"

#include <QDockWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

constexpr ARGB defaultTextColor = 0xFF000000;

// Kinds other than a picture get an empty text, which also wipes the size left in the page by a
// picture shown before. The type code is checked first because static_cast makes no check of its
// own.
std::string ActualSizeText(const CElement& element)
{
    if (element.typeCode != ElementType::KvImage)
        return {};
    const auto& picture = static_cast<const CKvImage&>(element);
    return "Actual Size: " + std::to_string(picture.picWidth) + " x " + std::to_string(picture.picHeight) +
           " Pixels";
}

} // namespace

CModelessPropSheet::Update::Update(CModelessPropSheet& sheet)
    : sheet(sheet)
{
    // A depth rather than a flag: where two Update objects overlap, the end of the inner one
    // leaves the sheet still updating.
    ++sheet.updateDepth;
}

CModelessPropSheet::Update::~Update()
{
    --sheet.updateDepth;
}

CModelessPropSheet::CModelessPropSheet(std::uint16_t typeCode, QWidget* parent)
    : QWidget(parent)
    , tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("PropertiesSheet"));
    tabs->setObjectName(QStringLiteral("propertyTabs"));
    tabs->setDocumentMode(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(tabs);

    // The pages are children of the sheet before any tab holds them, so they are hidden here;
    // otherwise they would appear on top of the tab widget when the sheet is shown.
    blankPage = new CPropBlank(this);
    linePage = new CPropLine(this);
    stylePage = new CPropShape(this);
    imagePage = new CPropImgEdit(this);
    sizePosPage = new CPropShapeGeneral(this);
    textPage = new CPropText(this);
    fontPage = new CFontPage(this, nullptr, defaultTextColor);
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
             blankPage, linePage, stylePage, imagePage, sizePosPage, textPage, fontPage})
        page->hide();

    // Connected before the first ShowPagesFor, so that adding the first tab already runs the
    // handler and sets leftPage. As shownPages is still empty, that call finds a difference for
    // every type code and builds the tabs.
    connect(tabs, &QTabWidget::currentChanged, this, &CModelessPropSheet::OnActivePageChanged);
    ShowPagesFor(typeCode);
}

CModelessPropSheet::~CModelessPropSheet()
{
    // A sheet installed after this one stays current; clearing without the test would remove it.
    if (&IPropertiesSheet::Current() == this)
        IPropertiesSheet::Install(nullptr);
}

// No case returns an empty list, and ShowPagesFor relies on that when it looks at the front page.
// An unknown type code gets the two shape pages.
std::vector<CPropertyPage*> CModelessPropSheet::PageSet(std::uint16_t typeCode) const
{
    switch (typeCode) {
    case ElementType::Base:
        return {blankPage};
    case ElementType::Line:
        return {linePage};
    case ElementType::Text:
        return {textPage, fontPage};
    case ElementType::KvImage:
        return {imagePage, stylePage, sizePosPage};
    default:
        return {stylePage, sizePosPage};
    }
}

void CModelessPropSheet::ShowPagesFor(std::uint16_t typeCode)
{
    // Must precede the tab changes: clear, addTab and setCurrentIndex each may emit
    // currentChanged, and the handler would otherwise save controls of a page that is just being
    // taken out.
    const Update update(*this);
    std::vector<CPropertyPage*> pages = PageSet(typeCode);
    // Selecting another element of the same kind keeps the tabs as they are, which avoids
    // rebuilding them; only the active tab goes back to the first.
    if (pages != shownPages) {
        // QTabWidget::clear takes the pages out without deleting them, so the same page objects
        // can be added again later.
        tabs->clear();
        shownPages = std::move(pages);
        for (CPropertyPage* page : shownPages)
            tabs->addTab(page, page->Caption());
        // The blank page has no caption: no tab to show for it. A tab bar about to hide hands its
        // focus to the sheet, for the reason a hidden page does.
        const bool showTabs = shownPages.front() != blankPage;
        if (!showTabs && tabs->tabBar()->hasFocus())
            setFocus(Qt::OtherFocusReason);
        tabs->tabBar()->setVisible(showTabs);
    }
    if (tabs->currentIndex() != 0)
        tabs->setCurrentIndex(0);
    // Each picture shown opens the Image page as it first was.
    if (typeCode == ElementType::KvImage)
        imagePage->ShowFirstGroup();
}

void CModelessPropSheet::KeepFocus()
{
    // isVisible is also false while a parent, such as the dock pane, is hidden; the sheet then
    // takes the focus even though it has tabs.
    QTabBar* bar = tabs->tabBar();
    if (bar->isVisible())
        bar->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

CPropertyPage* CModelessPropSheet::ActivePage() const
{
    // Null while the tab widget is empty, as happens in the middle of ShowPagesFor, so callers
    // test the result.
    return qobject_cast<CPropertyPage*>(tabs->currentWidget());
}

void CModelessPropSheet::OnActivePageChanged()
{
    // The page the user leaves keeps what its controls hold, as the next apply of another page
    // copies it too (a picture's proportion boxes, a combo's choice).
    if (!Updating() && leftPage)
        leftPage->SaveControls();
    // Set after the save above, which still needs the previous page, and also during an update, so
    // that the next change by the user saves the right page.
    leftPage = ActivePage();
    // A page shows its current values whenever it becomes the active one.
    RefreshActivePage();
}

void CModelessPropSheet::RefreshActivePage()
{
    if (CPropertyPage* page = ActivePage())
        page->Refresh();
}

void CModelessPropSheet::LoadShapePages(const CElement& element)
{
    // Held until after the refresh at the end, because filling the controls can fire the same
    // handlers as an edit by the user.
    const Update update(*this);
    CPropShape::Values& style = stylePage->values;
    CPropShapeGeneral::Values& sizePos = sizePosPage->values;
    style.penWidth = element.penWidth;
    sizePos.rotationEdit = element.rotation;
    sizePos.rotationSlider = element.rotation;
    style.lineColor = element.lineColor;
    style.fillColor = element.fillColor;
    style.patternColor = element.patternColor;
    style.fillPattern = element.fillPattern;
    style.noFill = element.noFill;
    style.shadow = ShadowParams::Of(element);
    style.opacity = element.opacity;
    style.dashStyle = element.dashStyle;
    const Rect rect = element.GetRect();
    sizePos.left = rect.left;
    sizePos.top = rect.top;
    // The page holds a size where the element holds edges: left 10 and right 110 give width 100,
    // and ApplyShapePages adds them up to 110 again.
    sizePos.width = rect.right - rect.left;
    sizePos.height = rect.bottom - rect.top;
    sizePos.lock = element.locked;
    sizePos.actualSize = ActualSizeText(element);
    style.typeCode = element.typeCode;
    RefreshActivePage();
}

void CModelessPropSheet::LoadLinePage(const CElement& element)
{
    const Update update(*this);
    CPropLine::Values& line = linePage->values;
    line.width = element.penWidth;
    line.color = element.lineColor;
    line.dashStyle = element.dashStyle;
    // An element that is not a CLine has no direction to copy; the page then keeps the one it had.
    if (const auto* straight = dynamic_cast<const CLine*>(&element))
        line.direction = straight->lineDirection;
    line.shadow = ShadowParams::Of(element);
    const Rect rect = element.GetRect();
    line.left = rect.left;
    line.top = rect.top;
    line.right = rect.right;
    line.bottom = rect.bottom;
    line.lock = element.locked;
    line.opacity = element.opacity;
    RefreshActivePage();
}

void CModelessPropSheet::LoadTextPages(const CElement& element)
{
    const Update update(*this);
    // Values copied before an exception stay in the pages, and the refresh below still runs, so
    // the active page shows what its values really hold.
    try {
        LoadTextValues(element);
    } catch (...) {
        LogCaughtException("Copying a text into the Text and Font pages");
    }
    RefreshActivePage();
}

void CModelessPropSheet::LoadTextValues(const CElement& element)
{
    CPropText::Values& text = textPage->values;
    text.text = element.text;
    text.rotationEdit = element.rotation;
    text.hAlign = element.hAlign;
    text.vAlign = element.vAlign;
    text.verticalText = element.verticalText;
    text.opacity = element.opacity;
    text.rotationSlider = element.rotation;
    text.shadow = ShadowParams::Of(element);
    const Rect rect = element.GetRect();
    text.left = rect.left;
    text.top = rect.top;
    text.width = rect.right - rect.left;
    text.height = rect.bottom - rect.top;
    text.lock = element.locked;
    text.typeCode = ElementType::Text;
    fontPage->SetLogFont(&element.font);
    fontPage->textColor = element.textColor;
}

void CModelessPropSheet::ApplyShapePages(CElement& element, int refreshPictureAlpha)
{
    const CPropShape::Values& style = stylePage->values;
    const CPropShapeGeneral::Values& sizePos = sizePosPage->values;
    const bool picture = element.typeCode == ElementType::KvImage;
    element.dashStyle = style.dashStyle;
    element.penWidth = style.penWidth;
    // The typed angle is in force while the element is moved or resized below; the slider's angle
    // is written after that and is the one that stays.
    element.rotation = sizePos.rotationEdit;
    element.lineColor = style.lineColor;
    element.fillColor = style.fillColor;
    element.patternColor = style.patternColor;
    element.fillPattern = style.fillPattern;
    // On a picture the two boxes fix its proportions instead.
    if (!picture) {
        element.noFill = style.noFill;
        style.shadow.CopyTo(element);
    }
    element.opacity = style.opacity;
    // Only the value 1 asks for this. It follows the assignment of opacity because ApplyOpacity
    // takes no argument and works on the picture itself.
    if (picture && refreshPictureAlpha == 1)
        static_cast<CKvImage&>(element).ApplyOpacity();
    element.locked = sizePos.lock;
    const std::int32_t right = sizePos.left + sizePos.width;
    const std::int32_t bottom = sizePos.top + sizePos.height;
    // These two kinds are given their new rectangle through ResizeTo, the others through MoveTo.
    if (element.typeCode == ElementType::FreehandLine || element.typeCode == ElementType::ClosedCurve)
        element.ResizeTo(sizePos.left, sizePos.top, right, bottom);
    else
        element.MoveTo(sizePos.left, sizePos.top, right, bottom);
    element.rotation = sizePos.rotationSlider;
    if (picture) {
        // "Based on Width" wins over "Based on Height"; a picture without pixels keeps the size
        // typed.
        const auto& image = static_cast<const CKvImage&>(element);
        // For a picture these two values carry the proportion choice, which is why they were not
        // copied to the element above.
        const bool basedOnWidth = style.shadow.shadowOn != 0;
        const bool basedOnHeight = style.noFill != 0;
        if (basedOnWidth) {
            if (image.picWidth != 0) {
                // A picture of 400 x 200 pixels with a typed width of 300 gets the height 300 *
                // 200 / 400 = 150. The product is formed in 64 bits so that large sizes do not
                // overflow before the division, which drops any fraction.
                const auto height = std::int64_t(sizePos.width) * image.picHeight / image.picWidth;
                element.MoveTo(sizePos.left, sizePos.top, right, sizePos.top + std::int32_t(height));
            }
        } else if (basedOnHeight && image.picHeight != 0) {
            // The same the other way round: for 400 x 200 pixels a typed height of 100 gives the
            // width 100 * 400 / 200 = 200.
            const auto width = std::int64_t(sizePos.height) * image.picWidth / image.picHeight;
            element.MoveTo(sizePos.left, sizePos.top, sizePos.left + std::int32_t(width), bottom);
        }
    }
}

void CModelessPropSheet::ApplyLinePage(CElement& element)
{
    // Not const, unlike in the other Apply methods, because crossed edges are put in order in the
    // page's own values: left 200 and right 50 become 50 and 200.
    CPropLine::Values& line = linePage->values;
    element.penWidth = line.width;
    element.lineColor = line.color;
    element.dashStyle = line.dashStyle;
    if (auto* straight = dynamic_cast<CLine*>(&element))
        straight->lineDirection = line.direction;
    line.shadow.CopyTo(element);
    const bool swapped = line.left > line.right || line.top > line.bottom;
    if (line.left > line.right)
        std::swap(line.left, line.right);
    if (line.top > line.bottom)
        std::swap(line.top, line.bottom);
    element.locked = line.lock;
    element.opacity = line.opacity;
    element.MoveTo(line.left, line.top, line.right, line.bottom);
    // The edits show the edges as the line now has them, so the next edge typed lands where
    // the user sees it.
    if (swapped)
        linePage->Refresh();
}

void CModelessPropSheet::ApplyTextPages(CElement& element)
{
    const CPropText::Values& text = textPage->values;
    element.text = text.text;
    element.rotation = text.rotationEdit;
    element.verticalText = text.verticalText;
    element.hAlign = text.hAlign;
    element.vAlign = text.vAlign;
    text.shadow.CopyTo(element);
    element.font = fontPage->CurrentLogFont();
    element.textColor = fontPage->textColor;
    // Turns the page's position and size back into edges, the reverse of LoadTextValues.
    element.MoveTo(text.left, text.top, text.left + text.width, text.top + text.height);
    element.locked = text.lock;
    element.opacity = text.opacity;
    element.rotation = text.rotationSlider;
}

void CModelessPropSheet::ShowPane()
{
    // Climbs to the nearest dock widget, since the sheet need not be its direct child. Without one
    // nothing happens. raise follows show to bring a pane stacked behind other tabs to the front.
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* pane = qobject_cast<QDockWidget*>(ancestor)) {
            pane->show();
            pane->raise();
            return;
        }
    }
}
