#pragma once

#include <QLineEdit>

// A number edit of a property page. The page shows a value with ShowText; when the user leaves the
// edit (focus moves away, or Return) with a text other than the one shown, it emits left(), so
// tabbing through an edit never applies anything.
class CPageEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CPageEdit(QWidget* parent = nullptr);

    // Shows the text and takes it as the unchanged state.
    void ShowText(const QString& text);

signals:
    void left();

private:
    QString shown;
};
