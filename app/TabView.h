#pragma once

#include "document/DocumentObserver.h"

#include <QFont>
#include <QIcon>
#include <QStringList>
#include <QWidget>

#include <vector>

class CPlaketsDoc;
class CPlaketsView;
class CParentView00;

// The task pane left of the vertical ruler: the "Card Front" and (on a two-sided card) "Card
// Back" tabs, which switch the side being edited, and the "Common Tasks" links, which start the
// card view's task actions. Everything sits at fixed pixel positions.
class CTabView : public QWidget, public CDocumentObserver
{
    Q_OBJECT

public:
    CTabView(CPlaketsDoc* document, CPlaketsView* cardView, CParentView00* sideLabel,
             QWidget* parent = nullptr);
    ~CTabView() override;

    static const QRect frontTab;
    static const QRect backTab;
    static const QRect headingBox;
    static const QRect pictureLink;
    static const QRect backSideLink;
    static const QRect sizeLink;
    static const QRect exportLink;
    static const QRect colourLink;
    static const QRect backgroundLink;
    static const QRect profileLink;

    // A tab or link as assistive tools are told of it.
    struct Item
    {
        QString text;
        QRect place;
        bool tab = false;
        bool current = false; // the tab of the side being edited
    };

    int CurrentTab() const { return currentTab; }
    // The tabs shown, then the links, in reading order.
    std::vector<Item> Items() const;
    // What a click at the point does: a link's task action, a tab's side, and the card view takes
    // the keyboard again.
    void PressAt(const QPoint& point);
    // The font of the pane's texts: Arial at 12 pixels, smaller where needed so that every link
    // text, in each of its forms, fits between the links' left edge and the right edge of a pane
    // that wide.
    static QFont LinkFont(int paneWidth);
    // Every text a link can show.
    static QStringList AllLinkTexts();
    // The text of a link as the pane shows it now.
    QString LinkText(const QRect& link) const;

    void OnUpdate(CDocumentObserver* sender, const CObject* hint) override;

signals:
    // The card view took over: the frame makes it the active view.
    void activated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool TwoSided() const;
    bool HasBackground() const;
    void FollowTheEditedSide();
    void DrawTab(QPainter& painter, const QRect& tab, const QIcon& picture, bool active,
                 const QString& caption);

    CPlaketsDoc* document;
    CPlaketsView* cardView;
    CParentView00* sideLabel;
    int currentTab = 1;
    QIcon frontPicture;
    QIcon backPicture;
};
