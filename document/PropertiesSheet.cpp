/*
 * Routes every use of the properties sheet through one seam whose fallback has empty methods, so
 * callers get a reference and need no null test.
 */
#include "document/PropertiesSheet.h"

#include "framework/Seam.h"

namespace {

class NoPropertiesSheet : public IPropertiesSheet
{
public:
    void ShowPagesFor(std::uint16_t) override {}
    void LoadShapePages(const CElement&) override {}
    void LoadLinePage(const CElement&) override {}
    void LoadTextPages(const CElement&) override {}
    void ApplyShapePages(CElement&, int) override {}
    void ApplyLinePage(CElement&) override {}
    void ApplyTextPages(CElement&) override {}
    void ShowPane() override {}
};

Seam<IPropertiesSheet>& SheetSeam()
{
    static NoPropertiesSheet standIn;
    static Seam<IPropertiesSheet> seam(standIn);
    return seam;
}

} // namespace

IPropertiesSheet& IPropertiesSheet::Current()
{
    return SheetSeam().Current();
}

IPropertiesSheet* IPropertiesSheet::Install(IPropertiesSheet* sheet)
{
    return SheetSeam().Install(sheet);
}
