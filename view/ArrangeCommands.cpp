/*
 * Carries out the arranging commands that Run dispatches by id. The element list is the z-order,
 * with its beginning at the bottom and its end in front. Each operation opens a CDocumentEdit,
 * leaves at once when nothing is selected, calls Change before the first modification and Commit
 * after the last. The z-order commands act on the front entry of the selection alone, while
 * aligning, sizing, centring and rotating go through the whole selection.
 */
#include "view/ArrangeCommands.h"

#include "document/DocumentEdit.h"
#include "document/PlaketsDoc.h"
#include "elements/BkgImage.h"
#include "elements/CardOrigin.h"
#include "framework/CommandIds.h"
#include "view/PlaketsView.h"

#include <algorithm>
#include <limits>

using namespace CommandId;

namespace {

// The element's place in the list, or the list's end.
ElementList::iterator Find(ElementList& elements, const CElement* element)
{
    // The list holds owning pointers and the selection raw ones, so elements are matched by
    // address.
    return std::find_if(elements.begin(), elements.end(),
                        [element](const auto& held) { return held.get() == element; });
}

void MoveToHead(ElementList& elements, ElementList::iterator element)
{
    // Brings one element to the beginning and shifts those before it up by one, keeping their
    // order: [a, b, c] with c becomes [c, a, b]. The iterator must point at an element, not at the
    // list's end.
    std::rotate(elements.begin(), element, element + 1);
}

// A turned angle is kept within one turn either way of 360.
std::int32_t Turned(std::int32_t rotation, int degrees)
{
    // Added in 64 bits so that the sum cannot overflow. 340 + 45 = 385 becomes 25, and -340 - 45 =
    // -385 becomes -25, while exactly 360 or -360 stays. One turn at most is added or taken off,
    // so a stored angle far outside the range remains outside it, and the clamp then keeps it
    // within 32 bits.
    std::int64_t turned = std::int64_t(rotation) + degrees;
    if (turned < -360)
        turned += 360;
    else if (turned > 360)
        turned -= 360;
    return std::int32_t(std::clamp<std::int64_t>(turned, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

} // namespace

CArrangeCommands::CArrangeCommands(CPlaketsView& view)
    : CViewCommandPart(view)
{}

bool CArrangeCommands::Run(int id)
{
    switch (id) {
    case MoveToFront:
        OnMoveToFront();
        return true;
    case MoveToBack:
        OnMoveToBack();
        return true;
    case MoveOneStepFront:
        OnMoveOneStepFront();
        return true;
    case MoveOneStepBack:
        OnMoveOneStepBack();
        return true;
    case AlignLeft:
        Align(Edge::left);
        return true;
    case AlignRight:
        Align(Edge::right);
        return true;
    case AlignCenter:
        Align(Edge::center);
        return true;
    case AlignTop:
        Align(Edge::top);
        return true;
    case AlignBottom:
        Align(Edge::bottom);
        return true;
    case AlignMiddle:
        Align(Edge::middle);
        return true;
    case SameWidth:
        MakeSameSize(sameWidth);
        return true;
    case SameHeight:
        MakeSameSize(sameHeight);
        return true;
    case SameWidthAndHeight:
        MakeSameSize(sameWidthAndHeight);
        return true;
    case CenterHorizontally:
        CenterOnCard(true, false);
        return true;
    case CenterVertically:
        CenterOnCard(false, true);
        return true;
    case CenterBoth:
        CenterOnCard(true, true);
        return true;
    case RotateClockwise:
        Rotate(-45);
        return true;
    case RotateAntiClockwise:
        Rotate(45);
        return true;
    default:
        return false;
    }
}

bool CArrangeCommands::OnUpdateCommand(CCmdUI&)
{
    // The document decides when these commands can run.
    return false;
}

void CArrangeCommands::OnMoveToFront()
{
    CPlaketsDoc& document = Document();
    CDocumentEdit edit(document);
    if (document.selection.empty())
        return;
    edit.Change();
    const auto element = Find(document.elements, document.selection.front());
    // Takes the element to the end and closes the gap behind it, so the others keep their order:
    // [a, b, c, d] with b becomes [a, c, d, b].
    std::rotate(element, element + 1, document.elements.end());
    edit.Commit();
}

void CArrangeCommands::OnMoveToBack()
{
    CPlaketsDoc& document = Document();
    CDocumentEdit edit(document);
    if (document.selection.empty())
        return;
    edit.Change();
    MoveToHead(document.elements, Find(document.elements, document.selection.front()));
    // The move has just put the element below any backgrounds, so they have to go down again after
    // it, not before.
    PutBackgroundsUnderneath();
    edit.Commit();
}

void CArrangeCommands::OnMoveOneStepFront()
{
    CPlaketsDoc& document = Document();
    CDocumentEdit edit(document);
    if (document.selection.empty())
        return;
    const auto element = Find(document.elements, document.selection.front());
    // The topmost element has no neighbour to change places with; leaving before Change keeps the
    // document untouched.
    if (element + 1 >= document.elements.end())
        return;
    edit.Change();
    std::iter_swap(element, element + 1);
    edit.Commit();
}

void CArrangeCommands::OnMoveOneStepBack()
{
    CPlaketsDoc& document = Document();
    CDocumentEdit edit(document);
    if (document.selection.empty())
        return;
    const auto element = Find(document.elements, document.selection.front());
    // An element at the bottom, or one that is not in the list, has nothing below it to swap with.
    if (element == document.elements.begin() || element == document.elements.end())
        return;
    edit.Change();
    std::iter_swap(element, element - 1);
    // The swap may have taken the element below a background, which this puts right before the
    // edit is committed.
    PutBackgroundsUnderneath();
    edit.Commit();
}

void CArrangeCommands::PutBackgroundsUnderneath()
{
    ElementList& elements = Document().elements;
    // Collected first, because MoveToHead reorders the very list that the loop walks.
    std::vector<const CElement*> backgrounds;
    for (const auto& element : elements) {
        // Compares the exact runtime class, so an object that reports another class, even one
        // derived from CBkgImage, is not counted as a background.
        if (element->GetRuntimeClass() == &CBkgImage::runtimeClass)
            backgrounds.push_back(element.get());
    }
    // Each one passes those moved before it, so several end in reverse order: [e, b1, b2] becomes
    // [b1, e, b2] and then [b2, b1, e].
    for (const CElement* background : backgrounds)
        MoveToHead(elements, Find(elements, background));
}

// Works in two passes: the first measures the selection, the second moves each element by its
// distance to the target. The measuring must be finished before anything moves, or the target
// would shift along the way. Elements keep their size.
void CArrangeCommands::Align(Edge edge)
{
    CPlaketsDoc& document = Document();
    CDocumentEdit edit(document);
    if (document.selection.empty())
        return;
    // The extremes of the selection itself, wherever on or off the card its elements lie.
    std::int64_t lowest = std::numeric_limits<std::int64_t>::max();
    std::int64_t highest = std::numeric_limits<std::int64_t>::min();
    Rect united;
    for (const CElement* element : document.selection) {
        const Rect rect = element->GetRect();
        // False for center and middle too; those two do not use lowest and highest but the united
        // rectangle.
        const bool horizontal = edge == Edge::left || edge == Edge::right;
        lowest = std::min<std::int64_t>(lowest, horizontal ? rect.left : rect.top);
        highest = std::max<std::int64_t>(highest, horizontal ? rect.right : rect.bottom);
        united.UnionRect(united, rect);
    }
    edit.Change();
    for (CElement* element : document.selection) {
        const Rect rect = element->GetRect();
        // Widened before subtracting, as the distance between two 32-bit coordinates may not fit
        // in 32 bits.
        const std::int64_t width = std::int64_t(rect.right) - rect.left;
        const std::int64_t height = std::int64_t(rect.bottom) - rect.top;
        switch (edge) {
        case Edge::left:
            // With left edges at 100 and 250 the lowest is 100, so the first element moves by 0
            // and the second by -150.
            MoveBy(*element, lowest - rect.left, 0);
            break;
        case Edge::right:
            MoveBy(*element, highest - rect.right, 0);
            break;
        case Edge::top:
            MoveBy(*element, 0, lowest - rect.top);
            break;
        case Edge::bottom:
            MoveBy(*element, 0, highest - rect.bottom);
            break;
        case Edge::center:
            // The middle of the union, less half the element's width, is the new left edge. For a
            // union from 100 to 500 and an element at 100 that is 100 wide: 300 - 50 - 100 moves
            // it by 150, to 250.
            MoveBy(*element, (std::int64_t(united.left) + united.right) / 2 - width / 2 - rect.left, 0);
            break;
        case Edge::middle:
            MoveBy(*element, 0, (std::int64_t(united.top) + united.bottom) / 2 - height / 2 - rect.top);
            break;
        }
    }
    edit.Commit();
}

void CArrangeCommands::MakeSameSize(int mode)
{
    CPlaketsDoc& document = Document();
    CDocumentEdit edit(document);
    if (document.selection.empty())
        return;
    // Copied before the loop, which also resizes the reference element itself, to the size it
    // already has.
    const Rect reference = document.selection.back()->GetRect();
    const std::int64_t width = std::int64_t(reference.right) - reference.left;
    const std::int64_t height = std::int64_t(reference.bottom) - reference.top;
    edit.Change();
    for (CElement* element : document.selection) {
        const Rect rect = element->GetRect();
        // The top left corner stays and only the far edges move. With a reference 200 wide, an
        // element whose left is 50 gets its right edge at 250; in sameHeight mode it keeps its own
        // right edge.
        const std::int32_t right = mode == sameHeight ? rect.right : Shifted(rect.left, width);
        const std::int32_t bottom = mode == sameWidth ? rect.bottom : Shifted(rect.top, height);
        element->ResizeTo(rect.left, rect.top, right, bottom);
    }
    edit.Commit();
}

void CArrangeCommands::CenterOnCard(bool horizontally, bool vertically)
{
    CPlaketsDoc& document = Document();
    CDocumentEdit edit(document);
    if (document.selection.empty())
        return;
    edit.Change();
    // Each element is centred by itself, not the selection as a group, so several selected
    // elements end up over one another.
    for (CElement* element : document.selection) {
        const Rect rect = element->GetRect();
        const std::int64_t width = std::int64_t(rect.right) - rect.left;
        const std::int64_t height = std::int64_t(rect.bottom) - rect.top;
        // The new left edge less the present one. On a card 1000 wide, an element 301 wide goes to
        // 500 - 150 = 350 from the card's origin; both halves are whole-number divisions. The
        // origin is added because element coordinates do not start at the card's corner.
        const std::int64_t dx =
            horizontally ? document.cardWidth / 2 - width / 2 + CardOrigin.x - rect.left : 0;
        const std::int64_t dy =
            vertically ? document.cardHeight / 2 - height / 2 + CardOrigin.y - rect.top : 0;
        MoveBy(*element, dx, dy);
    }
    edit.Commit();
    ShowSingleSelected();
}

void CArrangeCommands::Rotate(int degrees)
{
    CPlaketsDoc& document = Document();
    CDocumentEdit edit(document);
    if (document.selection.empty())
        return;
    edit.Change();
    for (CElement* element : document.selection)
        element->rotation = Turned(element->rotation, degrees);
    // The pane shows the element that its changes apply to.
    View().ShowElementProperties(document.FirstSelected(), false);
    edit.Commit();
}
