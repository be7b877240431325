#pragma once

#include <cstdint>

class CElement;

// The properties pane's sheet as the card view and the document use it: it shows the pages of an
// element kind, copies an element's values into its pages and, when the view applies a change,
// copies the page values back into the element. The main frame installs the real sheet; until then
// (and in tests that install nothing) a stand-in does nothing.
class IPropertiesSheet
{
public:
    virtual ~IPropertiesSheet() = default;

    // The page set of the element kind (its type code; 99 for nothing selected), first page active.
    virtual void ShowPagesFor(std::uint16_t typeCode) = 0;
    virtual void LoadShapePages(const CElement& element) = 0;
    virtual void LoadLinePage(const CElement& element) = 0;
    virtual void LoadTextPages(const CElement& element) = 0;
    // refreshPictureAlpha 1 puts a picture's new opacity into its pixels.
    virtual void ApplyShapePages(CElement& element, int refreshPictureAlpha) = 0;
    virtual void ApplyLinePage(CElement& element) = 0;
    virtual void ApplyTextPages(CElement& element) = 0;
    // Shows the pane that holds the sheet when it is hidden.
    virtual void ShowPane() = 0;

    static IPropertiesSheet& Current();
    // Makes sheet the current one and returns the one it replaces; null puts the stand-in back. The
    // caller keeps ownership.
    static IPropertiesSheet* Install(IPropertiesSheet* sheet);
};
