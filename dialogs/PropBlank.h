#pragma once

#include "dialogs/PropertyPage.h"

class CLabel;

// The page shown while nothing is selected: what the user can do, as a few tips.
class CPropBlank : public CPropertyPage
{
    Q_OBJECT

public:
    explicit CPropBlank(CModelessPropSheet* sheet);

    CLabel* Heading() const { return heading; }
    CLabel* Tips() const { return tips; }

protected:
    void LoadControls() override {}

private:
    CLabel* heading;
    CLabel* tips;
};
