#include "dialogs/PrintWays.h"

#include "dialogs/DialogControl.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CPrintWays::CPrintWays(const PrintWaysChoice& choice, QWidget* parent)
    : QDialog(parent)
    , PrintWaysChoice(choice)
{
    setWindowTitle(QStringLiteral("Dialog"));
    auto* group = new QGroupBox(QStringLiteral("There are 2 ways to print your cards"), this);
    auto* printHere = WithControlId(new QRadioButton(QStringLiteral("Print from this application"), group),
                                    printHereButton);
    auto* exportFirst = WithControlId(
        new QRadioButton(QStringLiteral("Export as PDF or Image file and print from it"), group),
        exportFirstButton);
    auto* choices = new QVBoxLayout(group);
    choices->addWidget(printHere);
    choices->addWidget(exportFirst);
    printHere->setChecked(true);

    auto* continueAction = WithControlId(new QPushButton(QStringLiteral("Continue>>"), this), continueButton);
    continueAction->setDefault(true);
    connect(continueAction, &QPushButton::clicked, this, &CPrintWays::OnOK);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(continueAction);

    auto* column = new QVBoxLayout(this);
    column->addWidget(group);
    column->addLayout(buttons);
}

void CPrintWays::OnOK()
{
    choice = FindControl<QRadioButton>(*this, printHereButton)->isChecked() ? printHere : exportFirst;
    accept();
}
