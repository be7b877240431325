#pragma once

#include <QStatusBar>

#include <vector>

class QLabel;

// The main frame's status bar as a row of numbered panes. Pane 0 takes the room the others leave
// and holds the messages (and, during long jobs, the progress bar); the others have fixed widths.
class CStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    struct PaneSpec
    {
        int id;
        int width; // pixels at least; 0 fits the pane to its text
        QString text;
    };

    explicit CStatusBar(QWidget* parent = nullptr);

    // Replaces every pane; the first one becomes the stretching message pane.
    void SetPanes(const std::vector<PaneSpec>& panes);

    int PaneCount() const { return static_cast<int>(labels.size()); }
    // The index of the pane with this id, or -1.
    int CommandToIndex(int id) const;
    int PaneId(int index) const;

    QString PaneText(int index) const;
    // Shows the text at once, so a long job's progress is seen without returning to the event loop.
    void SetPaneText(int index, const QString& text);
    // The pane's rectangle in the bar's own coordinates; empty for an unknown index.
    QRect PaneRect(int index) const;
    // Every pane but the message pane shows the text it was created with again, as when no card
    // view had written it yet.
    void RestorePaneTexts();

private:
    std::vector<QLabel*> labels;
    std::vector<int> ids;
    std::vector<QString> creationTexts;
};
