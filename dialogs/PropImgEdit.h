#pragma once

#include "dialogs/PropertyPage.h"
#include "framework/Colors.h"

#include <array>
#include <vector>

class CLabel;
class QButtonGroup;
class QGroupBox;

// The "Image" page of pictures: twenty image effects as links in four groups, of which one group
// shows at a time. A link applies its effect at once or opens the effect's dialog, which previews
// it on the picture. The page never touches the picture: it asks the active card view to keep,
// restore or leave the picture's backup and to apply an effect. Whatever ends a dialog, the
// picture is restored from the backup; OK then applies the effect once, as one undo level.
class CPropImgEdit : public CPropertyPage
{
    Q_OBJECT

public:
    enum Group
    {
        colorAdjustment,
        otherEffects,
        rotateAndFlip,
        edgeEffects,
        groupCount,
    };

    explicit CPropImgEdit(CModelessPropSheet* sheet);

    // Shows the links of a group and its caption.
    void ShowGroup(Group group);
    // The page as it opens for a picture: the edge effects shown.
    void ShowFirstGroup();
    // The link of an effect id; null for another id.
    CLabel* EffectLink(int effectId) const;
    // The colour the edge effects leave around the picture: the background colour of the side
    // being edited.
    COLORREF BackColor() const { return backColor; }

protected:
    void LoadControls() override;

private:
    struct LinkGroup
    {
        const char* caption;
        std::vector<CLabel*> links;
    };

    CLabel* CreateEffectLink(const QString& caption, int effectId);
    void TakeSideColor();
    void OnLinkClicked(int effectId);
    void RunEffect(int effectId);

    QButtonGroup* groupButtons;
    QGroupBox* linkBox;
    std::array<LinkGroup, groupCount> groups;
    COLORREF backColor = 0xFFFFFF;
};
