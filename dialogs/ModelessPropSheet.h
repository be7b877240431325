#pragma once

#include "document/PropertiesSheet.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class CFontPage;
class CPropBlank;
class CPropertyPage;
class CPropImgEdit;
class CPropLine;
class CPropShape;
class CPropShapeGeneral;
class CPropText;
class QTabWidget;

// The properties pane's sheet: the pages that fit the selected element's kind (the blank page
// while nothing is selected; Line for a line; Text and Font for a text; Image, Style and Size &
// Pos for a picture; Style and Size & Pos for every other element). It copies the first selected
// element's values into its pages and, when the card view applies a change, the page values back
// into that element. The seven pages live as long as the sheet; a page set only shows some.
class CModelessPropSheet : public QWidget, public IPropertiesSheet
{
    Q_OBJECT

public:
    // Shows the page set of typeCode (99: nothing selected).
    explicit CModelessPropSheet(std::uint16_t typeCode, QWidget* parent = nullptr);
    // Puts the stand-in back when this sheet is the current one.
    ~CModelessPropSheet() override;

    void ShowPagesFor(std::uint16_t typeCode) override;
    void LoadShapePages(const CElement& element) override;
    void LoadLinePage(const CElement& element) override;
    void LoadTextPages(const CElement& element) override;
    void ApplyShapePages(CElement& element, int refreshPictureAlpha) override;
    void ApplyLinePage(CElement& element) override;
    void ApplyTextPages(CElement& element) override;
    // Shows the dock pane the sheet lies in, when it is hidden.
    void ShowPane() override;

    // Takes the keyboard focus onto the tab bar, or the sheet itself while it shows the blank page,
    // for a page that is hidden while it held it.
    void KeepFocus();

    // True while the sheet rebuilds or loads its pages: the pages' handlers then do nothing.
    bool Updating() const { return updateDepth > 0; }

    // The pages of a kind in tab order, the first one active when shown.
    std::vector<CPropertyPage*> PageSet(std::uint16_t typeCode) const;
    const std::vector<CPropertyPage*>& ShownPages() const { return shownPages; }
    CPropertyPage* ActivePage() const;
    QTabWidget* Tabs() const { return tabs; }

    CPropBlank& BlankPage() const { return *blankPage; }
    CPropLine& LinePage() const { return *linePage; }
    CPropShape& StylePage() const { return *stylePage; }
    CPropImgEdit& ImagePage() const { return *imagePage; }
    CPropShapeGeneral& SizePosPage() const { return *sizePosPage; }
    CPropText& TextPage() const { return *textPage; }
    CFontPage& FontPage() const { return *fontPage; }

private:
    // Mutes every page while the sheet changes them.
    class Update
    {
    public:
        explicit Update(CModelessPropSheet& sheet);
        ~Update();
        Update(const Update&) = delete;
        Update& operator=(const Update&) = delete;

    private:
        CModelessPropSheet& sheet;
    };

    void OnActivePageChanged();
    void RefreshActivePage();
    void LoadTextValues(const CElement& element);

    QTabWidget* tabs;
    CPropBlank* blankPage;
    CPropLine* linePage;
    CPropShape* stylePage;
    CPropImgEdit* imagePage;
    CPropShapeGeneral* sizePosPage;
    CPropText* textPage;
    CFontPage* fontPage;
    std::vector<CPropertyPage*> shownPages;
    CPropertyPage* leftPage = nullptr; // the active page, until another becomes active
    int updateDepth = 0;
};
