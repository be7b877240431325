/*
 * Carries the machinery the property pages share: muting, loading, applying, and the shadow
 * controls. A user's change passes the Muted check, then ApplyPage has the page save its controls
 * before it messages the active card view. Refresh runs the opposite way under a Mute, so filling
 * controls does not count as editing. The file also hides the children of invisible pages from
 * assistive tools and keeps the focus of a hidden page inside the sheet.
 */
#include "dialogs/PropertyPage.h"

#include "dialogs/ModelessPropSheet.h"
#include "dialogs/ShadowSettings.h"
#include "framework/CaughtException.h"
#include "framework/ModalDialog.h"
#include "view/ActiveCardView.h"
#include "view/ViewMessages.h"

#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

constexpr int shadowButtonWidth = 32;

// Assistive tools reach the controls of the pages on screen only: the sheet keeps every page, and
// a hidden page's buttons must not be found and pressed in place of the visible ones.
class PageAccessible : public QAccessibleWidget
{
public:
    explicit PageAccessible(QWidget* page)
        : QAccessibleWidget(page, QAccessible::PropertyPage)
    {}

    // The three overrides must agree: a hidden page reports 0 children, no child at any index and
    // -1 for a child's position.
    int childCount() const override { return widget()->isVisible() ? QAccessibleWidget::childCount() : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return widget()->isVisible() ? QAccessibleWidget::child(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return widget()->isVisible() ? QAccessibleWidget::indexOfChild(child) : -1;
    }
};

// Qt asks with the object's class name first and then with those of its base classes, so matching
// the base name covers derived pages as well. Returning null leaves other objects to the remaining
// factories.
QAccessibleInterface* PageInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("CPropertyPage") && object && object->isWidgetType())
        return new PageAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

CPropertyPage::CPropertyPage(const QString& caption, CModelessPropSheet* sheet)
    : QWidget(sheet)
    , caption(caption)
    , sheet(sheet)
{
    // A function-local static is initialised once, so the factory is installed with the first page
    // and not again for later ones.
    static const bool accessible = (QAccessible::installFactory(PageInterface), true);
    Q_UNUSED(accessible);
}

// A count and not a flag, so mutes can nest: a Refresh inside another Mute goes from 1 to 2 and
// back to 1, and the page stays muted.
bool CPropertyPage::Muted() const
{
    return muteDepth > 0 || (sheet && sheet->Updating());
}

CPropertyPage::Mute::Mute(CPropertyPage& page)
    : page(page)
{
    ++page.muteDepth;
}

CPropertyPage::Mute::~Mute()
{
    --page.muteDepth;
}

void CPropertyPage::Refresh()
{
    const Mute mute(*this);
    LoadControls();
}

void CPropertyPage::ApplyPage(int wParam)
{
    if (!sheet || Muted())
        return;
    try {
        SaveControls();
        if (IViewMessages* view = ActiveCardView::Get())
            view->OnPropertiesApply(wParam);
    } catch (...) {
        LogCaughtException("Applying a property page");
    }
}

bool CPropertyPage::focusNextPrevChild(bool next)
{
    // Returning true tells Qt that the focus move has been dealt with, so it does not go on along
    // the chain.
    if (sheet && isHidden()) {
        sheet->KeepFocus();
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void CPropertyPage::ShowChoice(QButtonGroup& group, int id)
{
    if (QAbstractButton* radio = group.button(id)) {
        radio->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while the buttons are cleared.
    group.setExclusive(false);
    for (QAbstractButton* each : group.buttons())
        each->setChecked(false);
    group.setExclusive(true);
}

QPushButton* CPropertyPage::MakeApplyButton()
{
    auto* button = new QPushButton(QStringLiteral("Apply"), this);
    button->setObjectName(QStringLiteral("apply"));
    return button;
}

// The row comes back without a parent; the caller adds it to its own layout, which takes it over.
// The accessible name is there because the caption "..." says nothing when read aloud.
CPropertyPage::ShadowControls CPropertyPage::MakeShadowControls(QWidget* parent)
{
    auto* box = new QCheckBox(QStringLiteral("Show Shadow"), parent);
    box->setObjectName(QStringLiteral("showShadow"));
    auto* settings = new QPushButton(QStringLiteral("..."), parent);
    settings->setObjectName(QStringLiteral("shadowSettings"));
    settings->setAccessibleName(QStringLiteral("Shadow Settings..."));
    settings->setMaximumWidth(shadowButtonWidth);
    auto* row = new QHBoxLayout;
    row->addWidget(box, 1);
    row->addWidget(settings);
    return {box, settings, row};
}

void CPropertyPage::EditShadow(ShadowParams& params)
{
    ShadowSettings settings{params, 0};
    if (!ModalDialog<ShadowSettings>::Run(settings))
        return;
    params = settings.params;
    // Applies before sending to all: when params is the page's own shadow, as on the Text page,
    // SaveControls first updates its shadowOn from the check box.
    ApplyPage(0);
    if (settings.applyToAll == 1)
        SendShadowToAll(params);
}

void CPropertyPage::SendShadowToAll(const ShadowParams& params)
{
    if (!sheet)
        return;
    try {
        if (IViewMessages* view = ActiveCardView::Get())
            view->OnShadowToAll(&params);
    } catch (...) {
        LogCaughtException("Giving every object the shadow");
    }
}
