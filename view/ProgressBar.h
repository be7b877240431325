#pragma once

#include <QObject>
#include <QPointer>
#include <QProgressBar>
#include <QRect>
#include <QString>

class CStatusBar;

// A progress control shown inside one pane of the main window's status bar, to the right of a
// text, during a long job. The object lives as long as its owner; the control itself exists from
// Create to Clear, and Clear gives the pane its old text back. Every operation does nothing (and
// returns false where it returns a value) while there is no control or no status bar.
class CProgressBar : public QObject
{
    Q_OBJECT

public:
    // mainWindow is the window whose status bar (its own, or any CStatusBar inside it) shows the
    // control.
    explicit CProgressBar(QWidget* mainWindow);
    ~CProgressBar() override;

    // Creates the control over the pane, with the text left of it and the bar taking sizePercent
    // of the room that remains; the range is 0 to maximum with step 1. A control still shown from
    // an earlier job is cleared first. False without a status bar or when the pane does not exist.
    // The bar is drawn in the style's own manner (there is no choice of smooth or segmented).
    bool Create(const QString& text, int sizePercent, int maximum, int pane);

    void SetRange(int lower, int upper, int step);
    // Moves to the position, held inside the range.
    void SetPos(int position);
    void SetStep(int step);
    // Advances by the step; past the upper end the bar starts over from the lower end.
    void StepIt();
    void SetText(const QString& text);

    // Hides and destroys the control and puts back the pane's text from before Create ("Ready"
    // for the message pane), followed by a blank.
    void Clear();

    CStatusBar* GetStatusBar() const;
    // Fits the control to its pane, after the text; false without a control or a status bar.
    bool Resize();

    // The control while it exists, else null.
    QProgressBar* Control() const { return control; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The status bar the control was placed in.
    CStatusBar* HostBar() const;

    QPointer<QWidget> mainWindow;
    QPointer<QProgressBar> control;
    int barSize = 100;
    int pane = 0;
    int step = 1;
    QString text;
    QString previousText;
    QRect lastRect;
};
