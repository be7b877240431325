#include "dialogs/PrintingDialogs.h"

#include "framework/ModalDialog.h"
#include "output/PrintLayoutFields.h"
#include "output/PrintOptions.h"
#include "output/PrintWaysChoice.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Does what a user does in the next modal dialog once it is shown.
void InTheNextDialog(std::function<void(QDialog&)> act)
{
    QTimer::singleShot(0, [act = std::move(act)] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            act(*dialog);
    });
}

} // namespace

TEST(PrintingDialogs, RunOnScreenAndGiveTheirValuesBackOnlyOnOk)
{
    InstallPrintingDialogs();

    PrintWaysChoice ways;
    InTheNextDialog([](QDialog& dialog) {
        dialog.findChild<QRadioButton*>(QStringLiteral("1165"))->setChecked(true);
        dialog.findChild<QPushButton*>(QStringLiteral("1"))->click();
    });
    EXPECT_TRUE(ModalDialog<PrintWaysChoice>::Run(ways));
    EXPECT_EQ(ways.choice, PrintWaysChoice::exportFirst);

    PrintLayoutFields fields;
    fields.name = "Before";
    fields.rows = 2;
    fields.columns = 2;
    fields.sheetWidth = fields.sheetHeight = fields.cardWidth = fields.cardHeight = 1.0f;
    InTheNextDialog([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("1177"))->setText(QStringLiteral("After"));
        dialog.findChild<QPushButton*>(QStringLiteral("1"))->click();
    });
    EXPECT_TRUE(ModalDialog<PrintLayoutFields>::Run(fields));
    EXPECT_EQ(fields.name, "After");

    PrintOptions options;
    options.sheetLayout.rows = 4;
    InTheNextDialog([](QDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(ModalDialog<PrintOptions>::Run(options));
    EXPECT_EQ(options.sheetLayout.rows, 4);
}
