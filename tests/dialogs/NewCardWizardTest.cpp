/*
 * Tests the new-card dialog against a temporary program folder filled with real template and
 * picture files. A test writes its files first and then calls Open, because InitOnce lists the
 * folders and chooses the first template. After that it works the controls by object name and
 * compares the wizard's public fields, the controls' contents, the painted preview or the recorded
 * messages. The display unit lives outside the dialog, in the global UnitType and the setting
 * Options/UnitType, so the tests reset both.
 */
#include "dialogs/NewCardWizard.h"

#include "document/PlaketsDoc.h"
#include "elements/Rectangle.h"
#include "framework/DisplayUnit.h"
#include "framework/RecordingMessageBox.h"
#include "tests/dialogs/FindControl.h"
#include "tests/dialogs/PageFixture.h"
#include "tests/support/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr ARGB templateRed = 0xFFD02020;

// A program folder of its own with templates written by the program's template writer and
// background pictures, and a new-card dialog opened on it.
class NewCardWizard : public ::testing::Test
{
protected:
    // The global unit and the stored setting outlive a test, so each test starts from inches with
    // nothing stored.
    void SetUp() override
    {
        ASSERT_TRUE(program.isValid());
        UnitType = 0;
        QSettings().remove(QStringLiteral("Options/UnitType"));
    }

    // Creates the folder as a side effect of asking for its path. A test that needs a missing
    // folder must therefore not call this for it.
    QString Folder(const QString& name) const
    {
        QDir().mkpath(program.filePath(name));
        return program.filePath(name);
    }

    // A template of that card size with one red rectangle in its top-left quarter.
    void WriteTemplate(const QString& fileName, int width, int height) const
    {
        CPlaketsDoc document;
        document.cardWidth = width;
        document.cardHeight = height;
        // The fine sizes hold the same measures in thousandths of a card unit, so a width of 350
        // is written as 350000. Both pairs are set so that they agree.
        document.cardWidthFine = width * 1000;
        document.cardHeightFine = height * 1000;
        // The card starts at coordinate 50, so on a 350 x 200 card the rectangle runs from (50,
        // 50) to (225, 150).
        auto rectangle = std::make_unique<CRectangle>(Point(50, 50), Point(50 + width / 2, 50 + height / 2));
        rectangle->side = 1;
        rectangle->fillColor = templateRed;
        document.elements.push_back(std::move(rectangle));
        document.LoadOrSaveTemplate(Folder(QStringLiteral("Templates")) + QLatin1Char('/') + fileName,
                                    QString(), false);
    }

    // A failed ASSERT leaves just this helper, not the calling test. The file is closed when it
    // goes out of scope, so its bytes are written by the time the caller opens the wizard.
    void WriteFile(const QString& path, const QByteArray& bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void WriteBackground(const QString& fileName, QColor colour) const
    {
        QImage picture(70, 40, QImage::Format_RGB32);
        picture.fill(colour);
        // The format is given explicitly, so a file named Sky.JPG holds PNG data; the name alone
        // decides how it is listed.
        ASSERT_TRUE(picture.save(Folder(QStringLiteral("Backgrounds")) + QLatin1Char('/') + fileName, "PNG"));
    }

    // The fields are filled in before InitOnce, which needs programFolder to find the templates
    // and backgrounds. A second call destroys the previous wizard, so references to it or to its
    // controls must not be used afterwards.
    CNewCardWizard& Open()
    {
        wizard = std::make_unique<CNewCardWizard>();
        wizard->sizeMode = 0;
        wizard->blankDocument = 0;
        wizard->programFolder = program.path();
        wizard->InitOnce();
        return *wizard;
    }

    // Needs an open wizard, since it dereferences the pointer that Open sets.
    template <class Control>
    Control& Find(const char* name) const
    {
        return FindControl<Control>(*wizard, name);
    }

    QStringList Entries(const char* list) const
    {
        QStringList entries;
        const auto& box = Find<QListWidget>(list);
        for (int row = 0; row < box.count(); ++row)
            entries.append(box.item(row)->text());
        return entries;
    }

    void ChooseTemplate(const QString& name)
    {
        auto& list = Find<QListWidget>("templateList");
        // Names are matched whole, without the file extension. With no match, value(0) gives a
        // null item instead of reading from an empty list.
        list.setCurrentItem(list.findItems(name, Qt::MatchExactly).value(0));
    }

    QTemporaryDir program;
    RecordingMessageBox messages;
    // Declared last so that it is destroyed first, while the message recorder and the folder still
    // exist.
    std::unique_ptr<CNewCardWizard> wizard;
};

} // namespace

TEST_F(NewCardWizard, ListsTemplatesAndBackgroundsSortedWithNoneFirst)
{
    WriteTemplate(QStringLiteral("zebra.qlt"), 350, 200);
    WriteTemplate(QStringLiteral("Apple.QLT"), 350, 200);
    WriteTemplate(QStringLiteral("my.card.qlt"), 350, 200);
    WriteFile(Folder(QStringLiteral("Templates")) + QStringLiteral("/notes.txt"), "not a template");
    WriteBackground(QStringLiteral("Sky.JPG"), Qt::blue);
    WriteBackground(QStringLiteral("paper.png"), Qt::white);
    WriteFile(Folder(QStringLiteral("Backgrounds")) + QStringLiteral("/readme.txt"), "text");

    Open();
    // Extensions compare in lower case; only the last one is cut off.
    EXPECT_EQ(Entries("templateList"), (QStringList{" -None-", "Apple", "my.card", "zebra"}));
    // The order ignores case: by character code "Sky.JPG" would come before "paper.png". Unlike
    // templates, backgrounds keep their extension in the list.
    EXPECT_EQ(Entries("backgroundList"), (QStringList{" -None-", "paper.png", "Sky.JPG"}));
    // The first template is chosen, by its file's real name; no background.
    EXPECT_EQ(Find<QListWidget>("templateList").currentRow(), 1);
    EXPECT_EQ(wizard->templatePath, program.filePath(QStringLiteral("Templates/Apple.QLT")));
    EXPECT_TRUE(QFile::exists(wizard->templatePath));
    EXPECT_EQ(wizard->backgroundPath, QString());
    EXPECT_TRUE(messages.Calls().empty());

    Find<QListWidget>("backgroundList").setCurrentRow(2);
    EXPECT_EQ(wizard->backgroundPath, program.filePath(QStringLiteral("Backgrounds/Sky.JPG")));
    // Going back to " -None-" must clear the path left by the earlier choice.
    Find<QListWidget>("templateList").setCurrentRow(0);
    EXPECT_EQ(wizard->templatePath, QString());
}

TEST_F(NewCardWizard, AnEntrySelectedWithoutTheFocusIsChosenToo)
{
    WriteTemplate(QStringLiteral("first.qlt"), 350, 200);
    WriteTemplate(QStringLiteral("second.qlt"), 200, 350);
    WriteBackground(QStringLiteral("paper.png"), Qt::white);
    Open();
    // As a screen reader's press selects: the selection moves, the current entry does not.
    const auto select = [](QListWidget& list, int row) {
        list.selectionModel()->select(list.model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
    };
    // Row 0 is " -None-" and row 1, "first", was chosen on opening, so row 2 is a real change to
    // "second".
    select(Find<QListWidget>("templateList"), 2);
    select(Find<QListWidget>("backgroundList"), 1);
    EXPECT_EQ(wizard->templatePath, program.filePath(QStringLiteral("Templates/second.qlt")));
    EXPECT_EQ(wizard->backgroundPath, program.filePath(QStringLiteral("Backgrounds/paper.png")));
    // The width shows that the template was loaded as well, not just its path noted.
    EXPECT_EQ(wizard->templateWidth, 200);
}

TEST_F(NewCardWizard, WithoutTemplatesItSaysWhereItLookedAndOffersOnlyNone)
{
    // No folder has been created here, so opening alone has to produce the one message.
    Open();
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0],
              "No supported templates are found in this folder or this folder does not exists:\n" +
                  QDir::toNativeSeparators(program.filePath(QStringLiteral("Templates"))).toStdString());
    EXPECT_EQ(Entries("templateList"), QStringList{" -None-"});
    // The template list offers " -None-" but leaves it unselected, unlike the background list
    // below.
    EXPECT_EQ(Find<QListWidget>("templateList").currentRow(), -1);
    // An empty or missing backgrounds folder is no error: " -None-" is chosen.
    EXPECT_EQ(Entries("backgroundList"), QStringList{" -None-"});
    EXPECT_EQ(Find<QListWidget>("backgroundList").currentRow(), 0);
}

TEST_F(NewCardWizard, TheFoldersAreFoundWhateverTheCaseOfTheirNames)
{
    const QString templates = program.filePath(QStringLiteral("TEMPLATES"));
    ASSERT_TRUE(QDir().mkpath(templates));
    ASSERT_TRUE(QDir().mkpath(program.filePath(QStringLiteral("BackGrounds"))));
    // An empty file is enough, as the entry comes from the name and no message is expected about
    // the content.
    WriteFile(program.filePath(QStringLiteral("BackGrounds/dots.png")), QByteArray());
    CPlaketsDoc document;
    document.LoadOrSaveTemplate(templates + QStringLiteral("/Plain.qlt"), QString(), false);

    Open();
    EXPECT_EQ(Entries("templateList"), (QStringList{" -None-", "Plain"}));
    EXPECT_EQ(Entries("backgroundList"), (QStringList{" -None-", "dots.png"}));
    EXPECT_TRUE(messages.Calls().empty());
}

TEST_F(NewCardWizard, TheTemplatesSizeChoosesTheSizeList)
{
    WriteTemplate(QStringLiteral("Lying.qlt"), 350, 200);
    WriteTemplate(QStringLiteral("Square.qlt"), 300, 300);
    WriteTemplate(QStringLiteral("Upright.qlt"), 200, 350);
    Open();
    struct Case
    {
        // For a standard size, row is the expected entry of the size list and the two texts stay
        // null. For another size, the texts are compared and the row of -1 is not.
        const char* name;
        bool standard;
        int row;
        const char* width;
        const char* height;
        const char* label;
    };
    // "Lying" is first in the list and so already chosen on opening. Starting with "Square" makes
    // each choice in the table a real change, including the return to a standard size.
    const Case cases[] = {
        {"Square", false, -1, "3.000000", "3.000000", "Size: 3.0 X 3.0 Inch"},
        {"Lying", true, 0, nullptr, nullptr, "Size: 3.5 X 2.0 Inch"},
        {"Upright", true, 13, nullptr, nullptr, "Size: 2.0 X 3.5 Inch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChooseTemplate(QLatin1String(c.name));
        EXPECT_EQ(Find<QRadioButton>("standardSizes").isChecked(), c.standard);
        EXPECT_EQ(Find<QRadioButton>("otherSize").isChecked(), !c.standard);
        EXPECT_EQ(Find<QLineEdit>("widthField").isEnabled(), !c.standard);
        EXPECT_EQ(Find<QComboBox>("unitList").isEnabled(), !c.standard);
        // The null texts of the standard cases must not reach the comparison with the fields.
        if (c.standard) {
            EXPECT_EQ(Find<QComboBox>("sizeList").currentIndex(), c.row);
        } else {
            EXPECT_EQ(Find<QLineEdit>("widthField").text(), QLatin1String(c.width));
            EXPECT_EQ(Find<QLineEdit>("heightField").text(), QLatin1String(c.height));
        }
        EXPECT_EQ(Find<QLabel>("sizeLabel").text(), QLatin1String(c.label));
    }
    EXPECT_EQ(wizard->templateWidth, 200);
    EXPECT_EQ(wizard->templateHeight, 350);
}

TEST_F(NewCardWizard, ThePreviewShowsTheTemplateOnItsBackgroundFittedInto250Pixels)
{
    WriteTemplate(QStringLiteral("Big.qlt"), 500, 500);
    WriteTemplate(QStringLiteral("Card.qlt"), 350, 200);
    WriteTemplate(QStringLiteral("Wide.qlt"), 500, 200);
    WriteBackground(QStringLiteral("green.png"), QColor(0x20, 0xA0, 0x40));
    Open();
    struct Case
    {
        const char* name;
        int width;
        int height;
    };
    // The longer side comes down to 250 and the other follows, rounded down: for "Card", 200 * 250
    // / 350 = 142.86 gives 142.
    for (const Case& c : {Case{"Big", 250, 250}, Case{"Card", 250, 142}, Case{"Wide", 250, 100}}) {
        ChooseTemplate(QLatin1String(c.name));
        EXPECT_EQ(QSize(wizard->previewWidth, wizard->previewHeight), QSize(c.width, c.height)) << c.name;
    }
    // The picture is the card at one pixel per card unit: the template's rectangle over the top-left
    // quarter, the background everywhere else.
    Find<QListWidget>("backgroundList").setCurrentRow(1);
    // "Wide" was chosen last, so the picture is 500 x 200 even though the preview is shown at 250
    // x 100. The red quarter covers 250 x 100 pixels of it, which takes in (60, 50) but not (400,
    // 150).
    ASSERT_EQ(wizard->previewBitmap.size(), QSize(500, 200));
    EXPECT_EQ(wizard->previewBitmap.pixel(60, 50), templateRed);
    EXPECT_EQ(wizard->previewBitmap.pixel(400, 150), qRgb(0x20, 0xA0, 0x40));
}

TEST_F(NewCardWizard, ABlankDocumentPreviewsAnEmptyCardOfTheSizeChosen)
{
    WriteTemplate(QStringLiteral("Card.qlt"), 350, 200);
    Open();
    ShowActive(*wizard);
    auto& box = Find<QGroupBox>("previewBox");
    // A point in the template's red quarter, and one beside an upright card of the same height.
    const QRect inside = box.contentsRect();
    // The 3.5 x 2.0 card is shown 250 pixels wide, reaching 125 to either side of the centre, so
    // 100 to the left is still on it. A 2.0 x 3.5 card shrinks to 142 x 250 and reaches only 71,
    // which leaves the same point beside it.
    const QPoint inRed(inside.center().x() - 100, inside.top() + 20);
    // Grabs the box anew at each call, so the pixel reflects the current state of the controls.
    const auto shownAt = [&box](QPoint point) { return box.grab().toImage().pixel(point); };
    // The preview lies under the box's light frame: near the template's red, near white, and the
    // box's own colour beside it.
    const auto reddish = [](QRgb shown) { return qRed(shown) > 0xC0 && qGreen(shown) < 0x40; };
    // Taken in the corner while the template is showing, to be compared later with a point that
    // the upright card no longer covers.
    const QRgb besideTheCard = shownAt(inside.topLeft() + QPoint(2, 2));
    ASSERT_TRUE(reddish(shownAt(inRed)));

    Click(&Find<QCheckBox>("blankDocument"));
    const QRgb white = shownAt(inRed);
    EXPECT_TRUE(qRed(white) > 0xF0 && qGreen(white) > 0xF0 && qBlue(white) > 0xF0) << std::hex << white;
    EXPECT_EQ(Find<QLabel>("sizeLabel").text(), QStringLiteral("Size: 3.5 X 2.0 Inch"));

    // Another size: the empty card follows it; the template's own size is left as it was.
    Click(&Find<QRadioButton>("otherSize"));
    for (const char* field : {"widthField", "heightField"}) {
        auto& edit = Find<QLineEdit>(field);
        edit.setFocus();
        // Selecting the old text first makes the typed digits replace it instead of being added to
        // it. The label is checked right after typing, without pressing OK.
        edit.selectAll();
        QTest::keyClicks(&edit, QLatin1String(field) == QLatin1String("widthField") ? "2" : "3.5");
    }
    EXPECT_EQ(Find<QLabel>("sizeLabel").text(), QStringLiteral("Size: 2.0 X 3.5 Inch"));
    EXPECT_EQ(shownAt(inside.center()), white);
    EXPECT_EQ(shownAt(inRed), besideTheCard);
    EXPECT_EQ(wizard->templateWidth, 350);

    // Unticking the box brings back both the template's picture and its own size, in place of the
    // size just typed.
    Click(&Find<QCheckBox>("blankDocument"));
    EXPECT_TRUE(reddish(shownAt(inRed)));
    EXPECT_EQ(Find<QLabel>("sizeLabel").text(), QStringLiteral("Size: 3.5 X 2.0 Inch"));
}

// Sizes that already fit are returned unchanged and never enlarged, as 100 x 50 shows. Otherwise
// the width is brought to 250 first, then the height if it is still too large, dropping fractions
// at each step. For 300 x 1000 the first step gives 250 x 833, and the second 250 * 250 / 833 = 75
// by 250.
TEST_F(NewCardWizard, FitPreviewShrinksTheWidthFirstThenTheHeight)
{
    struct Case
    {
        QSize preview;
        QSize fitted;
    };
    const Case cases[] = {
        {{400, 400}, {250, 250}},
        {{400, 160}, {250, 100}},
        {{280, 160}, {250, 142}},
        {{160, 280}, {142, 250}},
        {{100, 50}, {100, 50}},
        {{250, 250}, {250, 250}},
        // The width first: the height it leaves may still need shrinking.
        {{500, 1000}, {125, 250}},
        {{300, 1000}, {75, 250}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CNewCardWizard::FitPreview(c.preview.width(), c.preview.height()), c.fitted)
            << c.preview.width() << " x " << c.preview.height();
}

TEST_F(NewCardWizard, ATemplateThatCannotBeReadShowsNoPreviewAndCountsAsTheDefaultCard)
{
    WriteFile(Folder(QStringLiteral("Templates")) + QStringLiteral("/Broken.qlt"), "\x05junk");
    // A card of no width, which the preview could not draw and the new card could not be scaled to.
    WriteTemplate(QStringLiteral("Empty.qlt"), 0, 200);
    WriteTemplate(QStringLiteral("Square.qlt"), 300, 300);
    Open();
    for (const char* name : {"Broken", "Empty"}) {
        SCOPED_TRACE(name);
        // Choosing a good template first gives the wizard a preview and a size of 300 x 300. The
        // values expected below can then not be left over from opening, and the old preview has to
        // be cleared.
        ChooseTemplate(QStringLiteral("Square"));
        ChooseTemplate(QLatin1String(name));
        EXPECT_TRUE(wizard->previewBitmap.isNull());
        EXPECT_EQ(QSize(wizard->previewWidth, wizard->previewHeight), QSize(0, 0));
        EXPECT_EQ(wizard->templateWidth, 350);
        EXPECT_EQ(wizard->templateHeight, 200);
        EXPECT_EQ(Find<QLabel>("sizeLabel").text(), QStringLiteral("Size: 3.5 X 2.0 Inch"));
        EXPECT_TRUE(Find<QRadioButton>("standardSizes").isChecked());
        EXPECT_EQ(Find<QComboBox>("sizeList").currentIndex(), 0);
    }
    wizard->grab(); // painting without a preview draws nothing and does not fail
}

TEST_F(NewCardWizard, OkTakesTheSizeInInchesAndSetsTheDisplayUnit)
{
    struct Case
    {
        const char* what;
        int row;           // a standard size, or -1 for "Other:"
        const char* width; // typed, for "Other:"
        const char* height;
        const char* unit;
        float cardWidth; // 0: refused
        float cardHeight;
        int unitType;
    };
    // Centimetres are divided by 2.54: 12.7 gives 5 and 2.54 gives 1, both accepted, so the bounds
    // belong to the range, while 13 gives 5.12 and is refused. Row 5 is 85 x 54 mm in inches. Text
    // after a number is ignored. "nan" needs a case of its own because comparing it with either
    // bound is false, so a check for too small or too large alone would let it through.
    const Case cases[] = {
        {"row 5, in millimetres", 5, "", "", "", 3.34646f, 2.125984f, 1},
        {"row 0, in inches", 0, "", "", "", 3.5f, 2.0f, 0},
        {"row 13 upright", 13, "", "", "", 2.0f, 3.5f, 0},
        {"standard whatever the fields hold", 2, "9", "9", "Cm", 3.29016f, 2.0f, 1},
        {"other in centimetres", -1, "12.7", "2.54", "Cm", 5.0f, 1.0f, 1},
        {"other in inches at the bounds", -1, "5", "1", "Inch", 5.0f, 1.0f, 0},
        {"other with text after the number", -1, "4.25in", " 2", "Inch", 4.25f, 2.0f, 0},
        {"too wide in centimetres", -1, "13", "2", "Cm", 0, 0, 0},
        {"letters", -1, "wide", "2", "Inch", 0, 0, 0},
        {"too small", -1, "3", "0.99", "Inch", 0, 0, 0},
        {"no number at all", -1, "nan", "2", "Inch", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An accepted case stores its unit, so both places are reset before the next one.
        QSettings().remove(QStringLiteral("Options/UnitType"));
        UnitType = 0;
        CNewCardWizard& dialog = Open();
        // Counted after Open, which itself reports the missing templates each time.
        const std::size_t shownBefore = messages.Calls().size();
        if (c.row >= 0) {
            Find<QComboBox>("sizeList").setCurrentIndex(c.row);
            Find<QRadioButton>("standardSizes").click();
        } else {
            Find<QRadioButton>("otherSize").click();
        }
        // The fields are filled for standard sizes too, so that the row with 9 x 9 shows they are
        // ignored there.
        Find<QLineEdit>("widthField").setText(QLatin1String(c.width));
        Find<QLineEdit>("heightField").setText(QLatin1String(c.height));
        Find<QComboBox>("unitList").setCurrentText(QLatin1String(c.unit));
        dialog.OnBnClickedOk();
        // A width of 0 in the table marks a size that OK must refuse: one more message, and the
        // dialog is not accepted.
        if (c.cardWidth == 0) {
            ASSERT_EQ(messages.Calls().size(), shownBefore + 1);
            EXPECT_EQ(messages.Texts().back(),
                      "Please enter a width and height between 1 inch (2.54 cm) and 5 inch (12.7 cm).");
            EXPECT_NE(dialog.result(), QDialog::Accepted);
            // The unit is left alone until a size is accepted.
            EXPECT_FALSE(QSettings().contains(QStringLiteral("Options/UnitType")));
            EXPECT_EQ(UnitType, 0);
            continue;
        }
        EXPECT_EQ(messages.Calls().size(), shownBefore);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FLOAT_EQ(dialog.cardWidth, c.cardWidth);
        EXPECT_FLOAT_EQ(dialog.cardHeight, c.cardHeight);
        EXPECT_EQ(UnitType, c.unitType);
        // The unit has to reach the stored setting as well as the global used in this run.
        EXPECT_EQ(QSettings().value(QStringLiteral("Options/UnitType")).toInt(), c.unitType);
    }
}

TEST_F(NewCardWizard, OkHandsBackTheBoxes)
{
    CNewCardWizard& dialog = Open();
    EXPECT_TRUE(Find<QRadioButton>("standardSizes").isChecked());
    Find<QCheckBox>("blankDocument").setChecked(true);
    Find<QCheckBox>("twoSided").setChecked(true);
    Find<QRadioButton>("otherSize").click();
    // 2 x 2 inches lies within the accepted range, so OK is not refused and the boxes can be
    // compared.
    Find<QLineEdit>("widthField").setText(QStringLiteral("2"));
    Find<QLineEdit>("heightField").setText(QStringLiteral("2"));
    dialog.OnBnClickedOk();
    EXPECT_EQ(dialog.blankDocument, 1);
    EXPECT_EQ(dialog.twoSided, 1);
    // Open set sizeMode to 0, the standard sizes; 1 stands for the "Other:" button.
    EXPECT_EQ(dialog.sizeMode, 1);
}

TEST_F(NewCardWizard, AUnitThatCannotBeStoredIsReported)
{
    // A folder where the settings file should be: it cannot be written.
    const QString file = QSettings().fileName();
    // A settings file left from earlier has to go first, since a folder cannot be created under
    // the name of an existing file.
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    CNewCardWizard& dialog = Open();
    // Row 5 is a metric size, so the unit changes from the 0 of SetUp to 1 and there is something
    // to store.
    Find<QComboBox>("sizeList").setCurrentIndex(5);
    dialog.OnBnClickedOk();
    ASSERT_EQ(messages.Calls().size(), 2u); // no templates, then the failed write
    EXPECT_EQ(messages.Calls()[1].icon, IMessageBox::Icon::warning);
    EXPECT_TRUE(
        messages.Texts()[1].starts_with("The display unit could not be saved in the settings file:\n"))
        << messages.Texts()[1];
    // The size still stands and the unit holds for this run.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(UnitType, 1);
    // The settings path is shared by the tests, so the folder is removed to let later ones write
    // their settings again.
    QDir(file).removeRecursively();
}
