#pragma once

#include "framework/CommandTarget.h"

#include <cstdint>

class CDocumentEdit;
class CPlaketsDoc;

// The card document's commands: the drawing tools, Insert Picture, the background picture of the
// side being edited, and the enabled, checked and caption states of the edit commands, which
// follow the selection and the card. The card view runs most of those commands; the document
// only decides when they can run.
class CDocumentCommands : public CommandTarget
{
public:
    explicit CDocumentCommands(CPlaketsDoc& document)
        : document(document)
    {}

    bool OnCommand(int id) override;
    bool OnUpdateCommand(CCmdUI& ui) override;

    // A picture file chosen by the user becomes a picture element on top of the side being edited,
    // selected and shown in the properties pane; one undo level. The pointer tool is the tool
    // afterwards, whatever happened.
    void OnInsertPicture();
    // A picture file chosen by the user replaces the background of the side being edited; a file
    // that cannot be read leaves the old background in place. No undo level.
    void OnSelectBackground();
    // Destroys the background pictures of the side being edited. No undo level.
    void OnRemoveBackground();

    // The drawing tool that a command chooses, or 0 for a command that is not a tool.
    static std::uint16_t ToolOf(int commandId);

private:
    // The step of an edit that destroys the background pictures of the side being edited.
    void RemoveBackgrounds(CDocumentEdit& edit);

    CPlaketsDoc& document;
};
