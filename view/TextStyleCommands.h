#pragma once

#include "view/ViewCommandPart.h"

// Bold, italics and underlining of the selected text elements. Each command changes the font of
// every selected text on its own (so texts of mixed styles each turn the other way), and its check
// mark shows the state the last text was given. Enabled only while a text is selected.
class CTextStyleCommands : public CViewCommandPart
{
public:
    explicit CTextStyleCommands(CPlaketsView& view);

    bool OnUpdateCommand(CCmdUI& ui) override;

    // Whether any selected element is a text element.
    bool HasTextSelected() const;

    void OnTextBold();
    void OnTextItalic();
    void OnTextUnderline();

    std::int32_t boldState = 0;
    std::int32_t italicState = 0;
    std::int32_t underlineState = 0;

protected:
    bool Run(int id) override;

private:
    // Records the undo level, changes the font of each selected text, then shows the change.
    template <class FontChange>
    void ChangeTexts(FontChange change);
};
