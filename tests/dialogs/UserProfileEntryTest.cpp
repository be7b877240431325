#include "dialogs/UserProfileEntry.h"

#include "framework/RecordingMessageBox.h"
#include "tests/dialogs/FindControl.h"
#include "tests/dialogs/PageFixture.h"
#include "tests/support/QtPrinters.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using Field = UserProfile::Field;

QVariant Stored(const char* section, const char* key)
{
    return QSettings().value(QLatin1String(section) + QLatin1Char('/') + QLatin1String(key));
}

// The five required fields filled, no telephone number.
CUserProfileEntry::Values RequiredWithoutPhone()
{
    CUserProfileEntry::Values values;
    values[UserProfile::Name] = "Ada Lane";
    values[UserProfile::Company] = "Lane & Sons";
    values[UserProfile::Address] = "4 Mill Road";
    values[UserProfile::City] = "Leeds";
    values[UserProfile::State] = "WY";
    return values;
}

// Each test starts with no settings at all.
class UserProfileEntry : public ::testing::Test
{
protected:
    void SetUp() override { QSettings().clear(); }
};

} // namespace

TEST_F(UserProfileEntry, TheProfileIsPresentWithTheFiveRequiredFieldsAndOneTelephone)
{
    struct Case
    {
        const char* what;
        Field changed;
        const char* value;
        bool present;
    };
    const Case cases[] = {
        {"only a cell phone", UserProfile::CellPhone, "555 0100", true},
        {"only a home phone", UserProfile::HomePhone, "555 0100", true},
        {"only a work phone", UserProfile::WorkPhone, "555 0100", true},
        {"no telephone", UserProfile::Fax, "555 0199", false},
        {"a telephone of blanks", UserProfile::CellPhone, " \t ", false},
    };
    for (const Case& c : cases) {
        CUserProfileEntry::Values values = RequiredWithoutPhone();
        values[c.changed] = c.value;
        EXPECT_EQ(CUserProfileEntry::HoldsRequiredData(values), c.present) << c.what;
    }
    for (Field required : {UserProfile::Name, UserProfile::Company, UserProfile::Address, UserProfile::City,
                           UserProfile::State}) {
        CUserProfileEntry::Values values = RequiredWithoutPhone();
        values[UserProfile::CellPhone] = "555 0100";
        values[required] = "  \r\n ";
        EXPECT_FALSE(CUserProfileEntry::HoldsRequiredData(values)) << UserProfile::Key(required);
    }
}

TEST_F(UserProfileEntry, OkStoresEveryFieldAsTypedWithTheFlags)
{
    CUserProfileEntry dialog;
    dialog.InitOnce();
    // No profile yet: every field opens empty.
    for (std::size_t index = 0; index < UserProfile::fieldCount; ++index)
        EXPECT_EQ(dialog.FieldText(Field(index)), "") << index;

    FindControl<QLineEdit>(dialog, "Name").setText(QStringLiteral("Ada Lane"));
    FindControl<QLineEdit>(dialog, "Company").setText(QStringLiteral("Lane & Sons"));
    FindControl<QPlainTextEdit>(dialog, "Address").setPlainText(QStringLiteral("4 Mill Road\nUnit 2"));
    FindControl<QLineEdit>(dialog, "City").setText(QStringLiteral("Leeds"));
    FindControl<QLineEdit>(dialog, "State").setText(QStringLiteral("   "));
    FindControl<QLineEdit>(dialog, "CellPhone").setText(QStringLiteral("555 0100"));
    FindControl<QLineEdit>(dialog, "Email").setText(QStringLiteral(" ada@lane.example "));
    FindControl<QLineEdit>(dialog, "WhatWeDo").setText(QStringLiteral("Caf\u00e9 fittings"));
    FindControl<QCheckBox>(dialog, "hideProfile").setChecked(true);
    FindControl<QPushButton>(dialog, "ok").click();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Stored("UserProfile", "Address").toString(), QStringLiteral("4 Mill Road\r\nUnit 2"));
    // Blanks are stored as typed, and count as empty for the flag.
    EXPECT_EQ(Stored("UserProfile", "State").toString(), QStringLiteral("   "));
    EXPECT_EQ(Stored("UserProfile", "Email").toString(), QStringLiteral(" ada@lane.example "));
    EXPECT_EQ(Stored("UserProfile", "WhatWeDo").toString(), QStringLiteral("Caf\u00e9 fittings"));
    EXPECT_EQ(Stored("UserProfile", "Fax").toString(), QString());
    EXPECT_TRUE(Stored("UserProfile", "Fax").isValid());
    EXPECT_EQ(Stored("Options", "UserProfilePresent").toInt(), 0);
    EXPECT_EQ(Stored("Options", "HideProfileDlg").toInt(), 1);

    // Opened again: the fields come back, the address on two lines; the box starts clear.
    CUserProfileEntry again;
    again.InitOnce();
    EXPECT_EQ(FindControl<QPlainTextEdit>(again, "Address").toPlainText(),
              QStringLiteral("4 Mill Road\nUnit 2"));
    EXPECT_EQ(again.FieldText(UserProfile::Address), "4 Mill Road\r\nUnit 2");
    EXPECT_EQ(FindControl<QLineEdit>(again, "Name").text(), QStringLiteral("Ada Lane"));
    EXPECT_FALSE(FindControl<QCheckBox>(again, "hideProfile").isChecked());
    FindControl<QLineEdit>(again, "State").setText(QStringLiteral("WY"));
    FindControl<QPushButton>(again, "ok").click();
    EXPECT_EQ(Stored("Options", "UserProfilePresent").toInt(), 1);
    EXPECT_EQ(Stored("Options", "HideProfileDlg").toInt(), 0);
}

TEST_F(UserProfileEntry, TabMovesOnFromTheMultiLineFieldsAsFromTheOthers)
{
    CUserProfileEntry dialog;
    dialog.InitOnce();
    ShowActive(dialog);
    // Typed into whichever field has the focus, each followed by Tab.
    const auto typeAndTab = [](const QStringList& fields) {
        for (const QString& typed : fields) {
            QTest::keyClicks(QApplication::focusWidget(), typed);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    };
    FindControl<QLineEdit>(dialog, "Name").setFocus();
    typeAndTab({"Ada Lane", "Lane & Sons", "", "4 Mill Road", "Leeds", "WY", "LS1", "", "555 0100"});
    FindControl<QLineEdit>(dialog, "WhatWeDo").setFocus();
    typeAndTab({"", "Best award", "Since 1980", "Call now"});
    FindControl<QPushButton>(dialog, "ok").click();

    const std::pair<const char*, const char*> stored[] = {
        {"Address", "4 Mill Road"},
        {"City", "Leeds"},
        {"State", "WY"},
        {"Zip", "LS1"},
        {"WorkPhone", "555 0100"},
        {"CompanySlogan1", "Best award"},
        {"CompanySlogan2", "Since 1980"},
        {"CustomField1", "Call now"},
    };
    for (const auto& [key, value] : stored)
        EXPECT_EQ(Stored("UserProfile", key).toString(), QLatin1String(value)) << key;
    EXPECT_EQ(Stored("Options", "UserProfilePresent").toInt(), 1);
}

TEST_F(UserProfileEntry, CancelStoresNothing)
{
    QSettings().setValue(QStringLiteral("UserProfile/Name"), QStringLiteral("Ada"));
    CUserProfileEntry dialog;
    dialog.InitOnce();
    FindControl<QLineEdit>(dialog, "Name").setText(QStringLiteral("Bea"));
    FindControl<QCheckBox>(dialog, "hideProfile").setChecked(true);
    FindControl<QPushButton>(dialog, "cancel").click();
    EXPECT_EQ(Stored("UserProfile", "Name").toString(), QStringLiteral("Ada"));
    EXPECT_FALSE(Stored("Options", "HideProfileDlg").isValid());
    EXPECT_FALSE(Stored("Options", "UserProfilePresent").isValid());
    EXPECT_FALSE(Stored("UserProfile", "City").isValid());
}

TEST_F(UserProfileEntry, TheExampleButtonsShowTheirExamples)
{
    RecordingMessageBox messages;
    CUserProfileEntry dialog;
    dialog.InitOnce();
    FindControl<QPushButton>(dialog, "summaryExample").click();
    FindControl<QPushButton>(dialog, "sloganExample").click();
    ASSERT_EQ(messages.Calls().size(), 2u);
    EXPECT_TRUE(messages.Texts()[0].starts_with("Use a short sentence about your business.\n\nExamples:\n\n-"
                                                "Professional home improvement services!\n-"));
    EXPECT_TRUE(messages.Texts()[0].ends_with("\n-24-hr fitness center"));
    EXPECT_TRUE(messages.Texts()[1].starts_with("Your uniqueness or general message etc.\n\nExamples:\n\n-"
                                                "Best business award 2008!\n-"));
    EXPECT_TRUE(messages.Texts()[1].ends_with("\n-Lowest price in town"));
    EXPECT_EQ(messages.Calls()[1].icon, IMessageBox::Icon::none);
}

TEST_F(UserProfileEntry, AProfileThatCannotBeStoredIsReported)
{
    const QString file = QSettings().fileName();
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    RecordingMessageBox messages;
    CUserProfileEntry dialog;
    dialog.InitOnce();
    FindControl<QLineEdit>(dialog, "Name").setText(QStringLiteral("Ada"));
    FindControl<QPushButton>(dialog, "ok").click();
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_TRUE(messages.Texts()[0].starts_with("Your profile could not be saved in the settings file:\n"))
        << messages.Texts()[0];
    QDir(file).removeRecursively();
}
