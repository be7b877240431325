#pragma once

#include "dialogs/PropertyPage.h"

// The "Image" page of pictures. Its effect links and dialogs are not built yet: the page holds
// its place in the picture's page set.
class CPropImgEdit : public CPropertyPage
{
    Q_OBJECT

public:
    explicit CPropImgEdit(CModelessPropSheet* sheet);

protected:
    void LoadControls() override {}
};
