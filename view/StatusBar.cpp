/*
 * Builds the panes as QLabels and gives access to them by index. SetPanes fills three parallel
 * vectors, labels, ids and creationTexts, so one index is good for all of them; PaneCount, taken
 * from labels, is the bound the accessors check. An index out of range gives -1 or an empty value,
 * and writing to it does nothing.
 */
#include "view/StatusBar.h"

#include <QLabel>

CStatusBar::CStatusBar(QWidget* parent)
    : QStatusBar(parent)
{
    setSizeGripEnabled(true);
}

void CStatusBar::SetPanes(const std::vector<PaneSpec>& panes)
{
    for (QLabel* label : labels) {
        // removeWidget only takes the label out of the layout and hides it, so it still has to be
        // deleted.
        removeWidget(label);
        delete label;
    }
    labels.clear();
    ids.clear();
    creationTexts.clear();

    for (std::size_t index = 0; index < panes.size(); ++index) {
        const PaneSpec& pane = panes[index];
        auto* label = new QLabel(pane.text, this);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setIndent(3);
        label->setObjectName(QStringLiteral("pane_%1").arg(index));
        if (index == 0) {
            // An explicit minimum replaces the label's own hint, so a long message cannot force
            // the bar wider.
            label->setMinimumWidth(1);
            addWidget(label, 1);
        } else {
            // At least the pane's width; a longer text widens it rather than being cut off.
            if (pane.width > 0)
                label->setMinimumWidth(pane.width);
            addPermanentWidget(label);
        }
        labels.push_back(label);
        ids.push_back(pane.id);
        creationTexts.push_back(pane.text);
    }
}

int CStatusBar::CommandToIndex(int id) const
{
    // If two panes share an id, the first one wins.
    for (std::size_t index = 0; index < ids.size(); ++index)
        if (ids[index] == id)
            return static_cast<int>(index);
    return -1;
}

int CStatusBar::PaneId(int index) const
{
    return index >= 0 && index < PaneCount() ? ids[index] : -1;
}

QString CStatusBar::PaneText(int index) const
{
    return index >= 0 && index < PaneCount() ? labels[index]->text() : QString();
}

void CStatusBar::SetPaneText(int index, const QString& text)
{
    // The view writes its panes on every paint: an unchanged text needs no repaint.
    if (index < 0 || index >= PaneCount() || labels[index]->text() == text)
        return;
    labels[index]->setText(text);
    labels[index]->repaint();
}

QRect CStatusBar::PaneRect(int index) const
{
    return index >= 0 && index < PaneCount() ? labels[index]->geometry() : QRect();
}

void CStatusBar::RestorePaneTexts()
{
    // Starts at 1 to leave the message pane alone.
    for (int index = 1; index < PaneCount(); ++index)
        SetPaneText(index, creationTexts[std::size_t(index)]);
}
