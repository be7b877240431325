#pragma once

#include <QDialog>

class CLabel;
class QLabel;

// The about box: logo, program name, version, a notice, the link to the maker's web page and
// how to reach support.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    CLabel* Title() const { return title; }
    CLabel* WebLink() const { return webLink; }
    CLabel* Notice() const { return notice; }
    QLabel* SupportText() const { return support; }

    static QString SupportContact();

private:
    CLabel* title;
    CLabel* webLink;
    CLabel* notice;
    QLabel* support;
};
