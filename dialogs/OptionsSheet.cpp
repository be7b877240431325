/*
 * Run copies the caller's options into the page, shows the sheet modally and copies them back only
 * after OK, so Cancel leaves the caller's values as they were.
 */
#include "dialogs/OptionsSheet.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

COptionsSheet::COptionsSheet(QWidget* parent)
    : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Options"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(&page);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &COptionsSheet::OnOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &COptionsSheet::reject);
}

bool COptionsSheet::Run(GeneralOptions& options)
{
    COptionsSheet sheet(QApplication::activeWindow());
    // The cast assigns only the data base, not the widget. It must precede exec(), because the
    // controls are filled from these members.
    static_cast<GeneralOptions&>(sheet.page) = options;
    if (sheet.exec() != QDialog::Accepted)
        return false;
    options = sheet.page;
    return true;
}

void COptionsSheet::OnInitDialog()
{
    page.OnInitDialog();
}

void COptionsSheet::OnOk()
{
    // Saved before accept(), since Run reads the page's members once exec() returns.
    page.DoDataExchange(true);
    accept();
}
