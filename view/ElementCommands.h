#pragma once

#include "view/ViewCommandPart.h"

#include <QByteArray>

class QImage;
class QString;

// The card view's edit commands on the selected elements: delete, cut, copy, paste (of elements,
// of a plain text and of a picture from any program), duplicate, properties, lock and unlock, and
// select all. Copying puts the elements on the clipboard in the private format, which every
// running copy of the program reads; pasting puts them on top of the card in the order they were
// drawn in.
class CElementCommands : public CViewCommandPart
{
public:
    static constexpr const char* refusedPayloadMessage =
        "The elements on the clipboard cannot be pasted: their data is damaged or was not written "
        "by this program.";
    static constexpr const char* pictureTooLargeMessage =
        "The picture on the clipboard is too large to be pasted on a card.";

    explicit CElementCommands(CPlaketsView& view);

    bool OnUpdateCommand(CCmdUI& ui) override;

    // Destroys the selected elements that are not locked and empties the selection.
    void OnEditDelete();
    void OnEditCopy();
    // Pastes every format the clipboard offers, in this order: elements, a text, a picture.
    void OnEditPaste();
    void OnProperties();
    void SetLocked(bool selectedOnly, std::int32_t locked);
    // Every element of the side being edited except the background.
    void OnSelectAll();

protected:
    bool Run(int id) override;

private:
    // The payload's elements at (+10, +10), on the side being edited, on top and selected. False
    // when the payload is refused (the user is told) and the card is left as it was.
    bool PasteElements(const QByteArray& payload);
    // A text element holding the text, from the card's corner + (10, 10), as wide and high as five
    // units a character allow within the card.
    void PasteText(const QString& text);
    // A picture element at the card's corner + (10, 10), fitted to the card.
    void PastePicture(const QImage& image);
};
