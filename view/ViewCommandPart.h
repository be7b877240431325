#pragma once

#include "framework/CommandTarget.h"

#include <cstdint>

class CElement;
class CPlaketsDoc;
class CPlaketsView;

// What the card view's command parts share: the view and its document, and the catch-all of every
// command, which tells the user of an unexpected failure. A command changes the card through one
// edit (CDocumentEdit), so a failure leaves the card as it was before the command.
class CViewCommandPart : public CommandTarget
{
public:
    static constexpr const char* unexpectedErrorMessage =
        "Unexpected Error occurred... \nPlease close and re-open the application and try again!";

    // Runs the command through Run, catching whatever it throws.
    bool OnCommand(int id) final;

protected:
    explicit CViewCommandPart(CPlaketsView& view);

    // Runs the command and returns true when this part handles it.
    virtual bool Run(int id) = 0;

    CPlaketsView& View() const { return view; }
    CPlaketsDoc& Document() const;

    // The properties pane shows the selected element when there is exactly one (the pane is not
    // opened for it).
    void ShowSingleSelected() const;

    // A coordinate moved by the distance. Coordinates read from outside may lie anywhere in the
    // 32-bit range; they wrap there as the card file's shift does, never overflow.
    static std::int32_t Shifted(std::int32_t value, std::int64_t distance);
    // Moves the element by the distance, keeping its size.
    static void MoveBy(CElement& element, std::int64_t dx, std::int64_t dy);

private:
    CPlaketsView& view;
};
