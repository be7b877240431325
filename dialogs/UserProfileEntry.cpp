/*
 * Edits the user's business card data and keeps it in the settings. AddField makes one edit per
 * profile field and stores it in edits under the field's own value; loading, reading and saving
 * then go through that array, so each field needs its AddField call before any of them runs.
 * LoadProfile fills the edits when the dialog opens, and OK writes them back together with two
 * flags. Cancel writes nothing.
 */
#include "dialogs/UserProfileEntry.h"

#include "dialogs/DialogUnits.h"
#include "dialogs/SettingsWrite.h"
#include "dialogs/TextBox.h"
#include "framework/MessageBox.h"
#include "framework/Settings.h"
#include "framework/TextHelpers.h"
#include "framework/Windows1252.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Field = UserProfile::Field;

constexpr int labelGap = 2;
// The distance from a right-column field up to its caption: a field at y 38 has its caption at y
// 27. The caption itself is one unit lower in height, which keeps it clear of the field.
constexpr int captionHeight = 11;
// Places the Example buttons and also limits the right column's captions: for a field at x 204 the
// caption is 268 - 204 - 2 = 62 units wide and ends just before the button.
constexpr int exampleButtonLeft = 268;

// Puts each example on a line of its own after a dash: the heading "A:" with "x" and "y" gives
// "A:\n-x\n-y". A heading that ends in a line break therefore leaves a blank line before the first
// example.
std::string ExampleText(const char* heading, std::initializer_list<const char*> examples)
{
    std::string text = heading;
    for (const char* example : examples)
        text += std::string("\n-") + example;
    return text;
}

} // namespace

CUserProfileEntry::CUserProfileEntry(QWidget* parent)
    : CDialog(parent)
{
    setWindowTitle(QStringLiteral("User Profile"));
    setFixedSize(DialogUnits(*this, 355, 257));

    AddControl<QLabel>(
        *this, "recommendation", 33, 4, 270, 10,
        QStringLiteral("It is recomended that you enter your business card data, for best result"))
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    AddControl<QGroupBox>(*this, "personalBox", 2, 17, 189, 212,
                          QStringLiteral("  Personal and Company data"));
    AddControl<QGroupBox>(*this, "otherBox", 199, 17, 149, 212, QStringLiteral("Other Data"));

    // Made in the order they are seen, which is also the order the Tab key takes.
    AddField(UserProfile::Name, "*Your Name: ", 58, 30, 128, 12);
    AddField(UserProfile::Company, "*Company: ", 58, 45, 128, 12);
    AddField(UserProfile::Title, "Job Title: ", 58, 59, 128, 12);
    AddField(UserProfile::Address, "*Address: ", 58, 73, 128, 24);
    AddField(UserProfile::City, "*City: ", 58, 99, 128, 12);
    AddField(UserProfile::State, "*State: ", 58, 113, 54, 12);
    // Shares the row with State, which ends at x 58 + 54 = 112; the caption of this field fills
    // 114 to 135, between the two edits.
    AddField(UserProfile::Zip, "Zip:", 137, 113, 48, 12);
    AddField(UserProfile::Country, "Country: ", 58, 127, 128, 12);
    AddField(UserProfile::WorkPhone, "*Work Phone: ", 58, 141, 128, 12);
    AddField(UserProfile::HomePhone, "Home Phone: ", 58, 155, 128, 12);
    AddField(UserProfile::CellPhone, "Cell Phone: ", 58, 169, 128, 12);
    AddField(UserProfile::Fax, "Fax: ", 58, 183, 128, 12);
    AddField(UserProfile::Email, "Email: ", 58, 197, 128, 12);
    AddField(UserProfile::Website, "Website: ", 58, 211, 128, 12);
    AddField(UserProfile::WhatWeDo, "Summary Info: ", 204, 38, 144, 12);
    AddField(UserProfile::CompanySlogan1, "Company Slogan 1: ", 204, 73, 144, 24);
    AddField(UserProfile::CompanySlogan2, "Company Slogan 2: ", 204, 123, 144, 24);
    AddField(UserProfile::CustomField1, "Custom Text 1: ", 204, 171, 144, 12);
    AddField(UserProfile::CustomField2, "Custom Text 2: ", 204, 207, 144, 12);

    auto* summaryExample = AddControl<QPushButton>(*this, "summaryExample", exampleButtonLeft, 25, 41, 12,
                                                   QStringLiteral("Example"));
    summaryExample->setAccessibleName(QStringLiteral("Summary Info Example"));
    auto* sloganExample = AddControl<QPushButton>(*this, "sloganExample", exampleButtonLeft, 60, 41, 12,
                                                  QStringLiteral("Example"));
    sloganExample->setAccessibleName(QStringLiteral("Company Slogan Example"));
    hideBox =
        AddControl<QCheckBox>(*this, "hideProfile", 16, 238, 92, 10, QStringLiteral("Don't show this again"));
    auto* ok = AddControl<QPushButton>(*this, "ok", 180, 236, 50, 14, QStringLiteral("OK"));
    auto* cancel = AddControl<QPushButton>(*this, "cancel", 237, 236, 50, 14, QStringLiteral("Cancel"));
    // Neither button is the default: Enter in a field does not close the dialog.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);

    connect(summaryExample, &QPushButton::clicked, this, &CUserProfileEntry::OnBnClickedSummaryExample);
    connect(sloganExample, &QPushButton::clicked, this, &CUserProfileEntry::OnBnClickedSloganExample);
    connect(ok, &QPushButton::clicked, this, &CUserProfileEntry::OnBnClickedOk);
    connect(cancel, &QPushButton::clicked, this, &CUserProfileEntry::reject);
}

// The left column's labels stand right-aligned before their fields, the right column's above them.
void CUserProfileEntry::AddField(Field field, const char* label, int x, int y, int width, int height)
{
    // The same key names the widget and, in LoadProfile and SaveProfile, the stored setting, so
    // changing a key also changes where the value is looked up.
    const QString key = QLatin1String(UserProfile::Key(field));
    // The height alone decides the kind of edit: 12 units make a single line, while the address
    // and the two slogans, at 24, get a CTextBox.
    const bool multiLine = height > 12;
    // The dialog is the parent and so owns the edit; edits holds only a plain pointer to it.
    QWidget* edit = multiLine ? static_cast<QWidget*>(new CTextBox(this)) : new QLineEdit(this);
    edit->setObjectName(key);
    edit->setAccessibleName(QLatin1String(label).trimmed());
    PlaceControl(*edit, x, y, width, height);
    // Stored by field and not by order of creation, so AddField calls can be reordered for the Tab
    // key without mixing up the values.
    edits[field] = edit;

    auto* caption = new QLabel(QLatin1String(label), this);
    caption->setObjectName(key + QStringLiteral("Caption"));
    caption->setBuddy(edit);
    // Left-column fields start at x 58, so their captions run from 4 for 58 - 4 - 2 = 52 units and
    // end two units before the edit. Zip lies beyond 100 but is still captioned from the side,
    // which is why it has a case of its own.
    if (x < 100) {
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PlaceControl(*caption, 4, y, x - 4 - labelGap, 12);
    } else if (field == UserProfile::Zip) {
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PlaceControl(*caption, 114, y, x - 114 - labelGap, 12);
    } else {
        // Room up to the Example buttons beside the first two.
        PlaceControl(*caption, x, y - captionHeight, exampleButtonLeft - x - labelGap, captionHeight - 1);
    }
}

void CUserProfileEntry::OnInitDialog()
{
    LoadProfile();
}

std::string CUserProfileEntry::FieldText(Field field) const
{
    // Tells the two kinds of edit apart at run time. Whatever is not a CTextBox is taken to be a
    // QLineEdit without a further check, so a third kind of edit in AddField would need its own
    // case here and in SetFieldText.
    if (auto* lines = qobject_cast<const CTextBox*>(edits[field]))
        return lines->Text();
    // A single line is converted back to Windows-1252 on each read, whereas an unchanged CTextBox
    // returns the string it was given.
    return Windows1252::FromQString(static_cast<const QLineEdit*>(edits[field])->text());
}

void CUserProfileEntry::SetFieldText(Field field, const std::string& text)
{
    if (auto* lines = qobject_cast<CTextBox*>(edits[field]))
        lines->ShowText(text);
    else
        static_cast<QLineEdit*>(edits[field])->setText(Windows1252::ToQString(text));
}

void CUserProfileEntry::LoadProfile()
{
    const Settings settings;
    // Relies on the fields being numbered from 0 without gaps up to fieldCount, as does the loop
    // in SaveProfile. A setting that is not there falls back to the empty string.
    for (std::size_t index = 0; index < UserProfile::fieldCount; ++index) {
        const auto field = Field(index);
        SetFieldText(field,
                     settings.GetString(Settings::userProfile, QLatin1String(UserProfile::Key(field)), ""));
    }
}

bool CUserProfileEntry::HoldsRequiredData(const Values& values)
{
    // Blanks alone do not count as data: a name of three spaces is treated as missing.
    const auto filled = [&](Field field) { return !TrimWhiteSpace(values[field]).empty(); };
    // All five of these fields are needed, but just one of the three phone numbers: a profile with
    // only a cell phone passes even though the star stands at the work phone. Zip and the
    // remaining fields have no influence.
    return filled(UserProfile::Name) && filled(UserProfile::Company) && filled(UserProfile::Address) &&
           filled(UserProfile::City) && filled(UserProfile::State) &&
           (filled(UserProfile::WorkPhone) || filled(UserProfile::HomePhone) ||
            filled(UserProfile::CellPhone));
}

bool CUserProfileEntry::SaveProfile()
{
    Settings settings;
    Values values;
    for (std::size_t index = 0; index < UserProfile::fieldCount; ++index) {
        const auto field = Field(index);
        // Kept as well as written, so that the flag below is judged on exactly the values that
        // were stored.
        values[field] = FieldText(field);
        settings.WriteString(Settings::userProfile, QLatin1String(UserProfile::Key(field)), values[field]);
    }
    // An incomplete profile is stored all the same; only this flag tells it from a complete one.
    // Being written each time, it goes back to 0 when a required field has been emptied.
    settings.WriteInt(Settings::options, QStringLiteral("UserProfilePresent"),
                      HoldsRequiredData(values) ? 1 : 0);
    // Gets the very object that made the writes above, and its answer becomes the result of the
    // method.
    return ReportFailedWrite(settings, "Your profile");
}

void CUserProfileEntry::OnBnClickedOk()
{
    {
        // The inner block ends this Settings object before SaveProfile creates its own, so the two
        // never exist at the same time.
        Settings settings;
        // Written for an unticked box too, so OK then replaces an earlier 1 with 0.
        settings.WriteInt(Settings::options, QStringLiteral("HideProfileDlg"), hideBox->isChecked() ? 1 : 0);
    }
    SaveProfile();
    accept();
}

void CUserProfileEntry::OnBnClickedSummaryExample()
{
    ShowMessageBox(ExampleText("Use a short sentence about your business.\n\nExamples:\n",
                               {"Professional home improvement services!", "For all your pet care needs!",
                                "Computer networking, hosting services!", "A house of creative photography",
                                "24/7 Cleaning services", "Fulfilling your catering Needs..",
                                "Total security solutions...", "Home, office, interior painting",
                                "Locked Out? Lost Keys? ...We can help?", "Easy Buying & Selling!",
                                "Rent luxarious cars & limos", "24-hr fitness center"}));
}

void CUserProfileEntry::OnBnClickedSloganExample()
{
    ShowMessageBox(
        ExampleText("Your uniqueness or general message etc.\n\nExamples:\n",
                    {"Best business award 2008!", "Secure your future!", "Helping Chicago Area Since 1980",
                     "Quick Loans Great rates!", "Member of National Lawyers Assoc.",
                     "Providing Expert Services Since 1980", "Call Now for a free consultation",
                     "Free Estimates...", "The prefect home & kitchen designer!", "The prefect gardener!!",
                     "Best and affordable yard service in LA", "All your relocation Needs...",
                     "We emerged in search of perfection...", "Lowest price in town"}));
}
