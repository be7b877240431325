#pragma once

#include <QLineEdit>

#include <cstdint>

// A number edit of a property page. The page shows a value with ShowText; when the user leaves the
// edit (focus moves away, or Return) with a text other than the one shown, it emits left(), so
// tabbing through an edit never applies anything.
class CPageEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CPageEdit(QWidget* parent = nullptr);
    // An edit with its object name, by which tests and assistive tools find it.
    CPageEdit(const char* objectName, QWidget* parent);

    // Shows the text and takes it as the unchanged state.
    void ShowText(const QString& text);

    // The value the user left in a position edit, in card units: the text filtered, "0" when its
    // number lies out of range, and shown so.
    std::int32_t TakePosition();
    // The value the user left in a size edit, in card units; a number out of range shows resetText
    // and counts as resetValue (display units).
    std::int32_t TakeSize(const QString& resetText, double resetValue);
    // The rotation the user left in a rotation edit: the text filtered to a whole number, and one
    // beyond a full turn reduced by whole turns and shown so.
    int TakeRotation();

signals:
    void left();

private:
    QString shown;
};
