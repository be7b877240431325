/*
 * Gives command parts a common entry: OnCommand calls the derived Run and turns any exception into
 * a log entry and a message box. The helpers reach the document through the view.
 */
#include "view/ViewCommandPart.h"

#include "document/PlaketsDoc.h"
#include "framework/CaughtException.h"
#include "framework/MessageBox.h"
#include "view/PlaketsView.h"

CViewCommandPart::CViewCommandPart(CPlaketsView& view)
    : view(view)
{}

bool CViewCommandPart::OnCommand(int id)
{
    try {
        return Run(id);
    } catch (...) {
        LogCaughtException("A card command");
        ShowMessageBox(unexpectedErrorMessage, IMessageBox::Buttons::ok, IMessageBox::Icon::error);
        // A failed command still counts as handled.
        return true;
    }
}

CPlaketsDoc& CViewCommandPart::Document() const
{
    return *view.GetDocument();
}

void CViewCommandPart::ShowSingleSelected() const
{
    if (Document().selection.size() == 1)
        view.ShowElementProperties(Document().selection.front(), false);
}

std::int32_t CViewCommandPart::Shifted(std::int32_t value, std::int64_t distance)
{
    // Unsigned arithmetic wraps by definition where signed would overflow: 2147483647 moved by 1
    // gives -2147483648.
    return std::int32_t(std::uint32_t(value) + std::uint32_t(std::uint64_t(distance)));
}

void CViewCommandPart::MoveBy(CElement& element, std::int64_t dx, std::int64_t dy)
{
    const Rect rect = element.GetRect();
    element.MoveTo(Shifted(rect.left, dx), Shifted(rect.top, dy), Shifted(rect.right, dx),
                   Shifted(rect.bottom, dy));
}
