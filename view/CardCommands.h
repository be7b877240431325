#pragma once

#include "view/ViewCommandPart.h"

#include <QString>

// The card view's commands on the card as a whole: adding and removing the back side, the card
// size, the Options sheet, Save As (a card file, or a PDF through the export) and Save As Template.
class CCardCommands : public CViewCommandPart
{
public:
    static constexpr const char* removeBackSideQuestion =
        "The back side will be deleted. You can't undo this action.\nDo you want to continue with deleting?";
    static constexpr const char* backSideAddedMessage =
        "Card back side has been added to your design.\n\nClick on \"[2] Card Back\" (on the left hand "
        "side)\nand add your text, pictures etc.";

    explicit CCardCommands(CPlaketsView& view);

    bool OnUpdateCommand(CCmdUI& ui) override;

    // Removing the back side destroys its elements and the whole undo history, after asking.
    void OnAddRemoveBackSide();
    // The card-size dialog; every element is scaled about the card's corner to the new size.
    void ChangeCardSize();
    void OnToolsOptions();
    void OnFileSaveAs();
    void OnFileSaveAsTemplate();

    // The path Save As saves to: the name as typed, with the extension of the chosen kind
    // ("qlf", "pdf" or, for all files, "") added when the name has none, or when it has another
    // than qlf and pdf and a kind was chosen. Without a kind and an extension, a card file ".qlf".
    static QString SaveAsTarget(const QString& typed, const QString& kind);

protected:
    bool Run(int id) override;
};
