#include "view/ViewCommandPart.h"

#include "document/PlaketsDoc.h"
#include "framework/CaughtException.h"
#include "framework/MessageBox.h"
#include "view/PlaketsView.h"

namespace {

std::int32_t Wrapped(std::int32_t value, std::int64_t delta)
{
    return std::int32_t(std::uint32_t(value) + std::uint32_t(std::uint64_t(delta)));
}

} // namespace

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
        return true;
    }
}

CPlaketsDoc& CViewCommandPart::Document() const
{
    return *view.GetDocument();
}

void CViewCommandPart::CardChanged() const
{
    Document().UpdateAllViews(nullptr);
    Document().SetModifiedFlag();
}

void CViewCommandPart::ShowSingleSelected() const
{
    if (Document().selection.size() == 1)
        view.ShowElementProperties(Document().selection.front(), false);
}

void CViewCommandPart::MoveBy(CElement& element, std::int64_t dx, std::int64_t dy)
{
    const Rect rect = element.GetRect();
    element.MoveTo(Wrapped(rect.left, dx), Wrapped(rect.top, dy), Wrapped(rect.right, dx),
                   Wrapped(rect.bottom, dy));
}
