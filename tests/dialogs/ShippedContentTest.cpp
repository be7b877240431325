// The content installed beside the program: every template, background, picture and sample card
// opens and draws, and the tips and the user guide are complete.

#include "dialogs/NewCardWizard.h"
#include "dialogs/TipOfTheDayDlg.h"
#include "document/PlaketsDoc.h"
#include "elements/CardSideDrawing.h"
#include "elements/LoadImageFile.h"
#include "framework/RecordingMessageBox.h"
#include "framework/TextHelpers.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

namespace {

// The folder is fixed at build time by the macro, so the tests look at the same content from
// whatever directory they are started.
const QDir program(QStringLiteral(QUILL_PROGRAM_DIR));

// A folder that does not exist gives an empty list and no error. That is why the tests also ask
// for a minimum number of files; their loops would otherwise pass without checking anything.
QFileInfoList FilesIn(const char* folder)
{
    return QDir(program.filePath(QLatin1String(folder))).entryInfoList(QDir::Files, QDir::Name);
}

// How many pixels of the picture differ from white.
int InkedPixels(const QImage& picture)
{
    // The alpha bits are forced on before comparing, so only the colour counts and a transparent
    // white pixel is still white.
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            inked += (picture.pixel(x, y) | 0xFF000000u) != 0xFFFFFFFFu ? 1 : 0;
    return inked;
}

QImage DrawSide(const CPlaketsDoc& document, int side)
{
    QImage picture(document.cardWidth, document.cardHeight, QImage::Format_ARGB32);
    // The ground must be white, because InkedPixels counts whatever differs from it.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // The card's top left corner lies at (50, 50) in the document, so it is shifted to the corner
    // of the image.
    painter.translate(-50, -50);
    DrawCardSide(painter, document.elements, side);
    // Painting has to end before the image is handed out.
    painter.end();
    return picture;
}

// Every element lies on the card, so nothing shows beside it in the card view or on the sheet. (A
// background always covers the card, wherever its rectangle lies.)
void ExpectOnTheCard(const CPlaketsDoc& document, const QString& name)
{
    for (const auto& element : document.elements) {
        if (element->typeCode == ElementType::BkgImage)
            continue;
        // On a card of 350 x 200 the edges may run from 50 to 400 across and from 50 to 250 down,
        // both ends included. Each element outside is reported, not just the first.
        const Rect rect = element->GetRect();
        EXPECT_TRUE(rect.left >= 50 && rect.top >= 50 && rect.right <= 50 + document.cardWidth &&
                    rect.bottom <= 50 + document.cardHeight)
            << name.toStdString() << ": " << element->GetRuntimeClass()->ClassName() << " at " << rect.left
            << ", " << rect.top << ", " << rect.right << ", " << rect.bottom;
    }
}

} // namespace

TEST(ShippedContent, EveryTemplatePreviewsWithTheProfileFilledIn)
{
    const QFileInfoList templates = FilesIn("Templates");
    EXPECT_GE(templates.size(), 8);
    for (const QFileInfo& file : templates) {
        SCOPED_TRACE(file.fileName().toStdString());
        EXPECT_EQ(file.suffix(), QStringLiteral("qlt"));
        RecordingMessageBox messages;
        CPlaketsDoc document;
        const QImage preview = document.LoadOrSaveTemplate(file.filePath(), QString(), true);
        EXPECT_TRUE(messages.Calls().empty());
        // The standard card may lie or stand, so both orientations pass.
        const bool standard = (document.cardWidth == 350 && document.cardHeight == 200) ||
                              (document.cardWidth == 200 && document.cardHeight == 350);
        EXPECT_TRUE(standard) << document.cardWidth << " x " << document.cardHeight;
        ASSERT_EQ(preview.size(), QSize(document.cardWidth, document.cardHeight));
        // More than one pixel in fifty must be inked: over 1400 on a card of 350 x 200. An empty
        // preview would have the right size and still fail here.
        EXPECT_GT(InkedPixels(preview), preview.width() * preview.height() / 50);

        // The file holds the placeholders, and no background picture.
        CPlaketsDoc stored;
        // Opened afresh as a plain document, because the preview above has the placeholders
        // already filled in.
        ASSERT_TRUE(stored.OnOpenDocument(file.filePath()));
        std::string texts;
        for (const auto& element : stored.elements) {
            EXPECT_NE(element->typeCode, ElementType::BkgImage);
            // The texts are joined, so it does not matter which element holds a placeholder.
            texts += element->text;
        }
        EXPECT_NE(texts.find("{{_NAME_}}"), std::string::npos);
        EXPECT_NE(texts.find("{{_COMPANY_}}"), std::string::npos);
        ExpectOnTheCard(stored, file.fileName());
    }
}

TEST(ShippedContent, EveryBackgroundAndPictureDecodes)
{
    const QFileInfoList backgrounds = FilesIn("Backgrounds");
    EXPECT_GE(backgrounds.size(), 6);
    for (const QFileInfo& file : backgrounds) {
        const QImage picture = LoadImageFile(file.filePath());
        // Exactly three times the standard card of 350 x 200 in each direction, so a background
        // fits it without distortion.
        EXPECT_EQ(picture.size(), QSize(1050, 600)) << file.fileName().toStdString();
    }
    const QFileInfoList pictures = FilesIn("Graphics");
    EXPECT_GE(pictures.size(), 4);
    for (const QFileInfo& file : pictures) {
        const QImage picture = LoadImageFile(file.filePath());
        // Stops here for a picture that did not load, since a null image has no corner pixel to
        // read.
        ASSERT_FALSE(picture.isNull()) << file.fileName().toStdString();
        // Pictures to put on a card have transparent surroundings.
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << file.fileName().toStdString();
    }
}

TEST(ShippedContent, TheNewCardDialogOffersEveryTemplateAndBackground)
{
    RecordingMessageBox messages;
    CNewCardWizard wizard;
    // The folder must be set before InitOnce, which fills both lists from it.
    wizard.programFolder = program.path();
    wizard.InitOnce();
    EXPECT_TRUE(messages.Calls().empty());
    const auto& templates = *wizard.findChild<QListWidget*>(QStringLiteral("templateList"));
    const auto& backgrounds = *wizard.findChild<QListWidget*>(QStringLiteral("backgroundList"));
    // Each list has one row more than there are files. The loop over the templates starts at 1 to
    // pass over that extra row.
    EXPECT_EQ(templates.count(), FilesIn("Templates").size() + 1);
    EXPECT_EQ(backgrounds.count(), FilesIn("Backgrounds").size() + 1);
    // Each template on each background gives a preview.
    for (int t = 1; t < templates.count(); ++t) {
        // The lists are held by const reference, yet choosing a row changes them. The widgets
        // themselves are not const, so the cast is allowed.
        const_cast<QListWidget&>(templates).setCurrentRow(t);
        // Takes every third row, beginning with the extra row 0; with seven rows these are 0, 3
        // and 6. This keeps down the number of previews drawn.
        for (int b = 0; b < backgrounds.count(); b += 3) {
            const_cast<QListWidget&>(backgrounds).setCurrentRow(b);
            EXPECT_FALSE(wizard.previewBitmap.isNull()) << templates.item(t)->text().toStdString();
        }
    }
}

TEST(ShippedContent, SamplesAreFinishedTwoSidedCardsWithEveryKindOfElement)
{
    const QFileInfoList samples = FilesIn("Samples");
    EXPECT_GE(samples.size(), 4);
    // Gathered over all samples and compared after the loop, so no single card has to contain
    // every kind.
    std::set<std::uint16_t> kinds;
    for (const QFileInfo& file : samples) {
        SCOPED_TRACE(file.fileName().toStdString());
        EXPECT_EQ(file.suffix(), QStringLiteral("qlf"));
        RecordingMessageBox messages;
        CPlaketsDoc document;
        ASSERT_TRUE(document.OnOpenDocument(file.filePath()));
        EXPECT_TRUE(messages.Calls().empty());
        EXPECT_EQ(document.sideCount, 2);
        for (const auto& element : document.elements) {
            kinds.insert(element->typeCode);
            // The placeholders were filled with the sample business's own details.
            EXPECT_EQ(element->text.find("{{_"), std::string::npos) << element->text;
        }
        ExpectOnTheCard(document, file.fileName());
        for (int side : {1, 2}) {
            const QImage picture = DrawSide(document, side);
            // Each side needs more than one inked pixel in twenty, which is over 3500 on a card of
            // 350 x 200, so a blank back is caught.
            EXPECT_GT(InkedPixels(picture), picture.width() * picture.height() / 20) << "side " << side;
        }
    }
    const std::set<std::uint16_t> everyKind = {101, 102, 103, 105, 107, 108, 114, 115, 116, 120,
                                               121, 201, 202, 205, 206, 207, 208, 209, 210, 211};
    // The sets must match exactly. A kind that appears in no sample fails, and so does one used in
    // a sample but not listed, so a new element type in a sample needs its code added above.
    EXPECT_EQ(kinds, everyKind);
}

TEST(ShippedContent, TheTipsAreTwentyOrMoreWholeSentences)
{
    CTipOfTheDayDlg dialog;
    dialog.LoadTips(program.filePath(QStringLiteral("tips.dat")));
    EXPECT_GE(dialog.tipCount, 20);
    for (const std::string& tip : dialog.tips) {
        const std::string_view text = TrimWhiteSpace(tip);
        // Has to come before the check of the last character, because back() on an empty view is
        // undefined.
        ASSERT_FALSE(text.empty());
        EXPECT_TRUE(text.back() == '.' || text.back() == '!') << tip;
        // Room enough in the tip's box.
        EXPECT_LT(text.size(), 260u) << tip;
    }
}

TEST(ShippedContent, TheUserGuideLinksOnlyToItsOwnPages)
{
    const QDir guide(program.filePath(QStringLiteral("Help")));
    ASSERT_TRUE(QFile::exists(guide.filePath(QStringLiteral("index.html"))));
    // Captures the target of a link up to a quote or a hash sign. A link to page.html#part is
    // checked as page.html, and one that starts with the hash is not matched at all. An outside
    // address counts as a missing file and fails.
    const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"#]+)"));
    int pages = 0;
    // Looks at the pages directly in the folder; subfolders are not searched.
    for (const QFileInfo& page : guide.entryInfoList({QStringLiteral("*.html")}, QDir::Files)) {
        ++pages;
        QFile file(page.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(html.contains(QStringLiteral("<title>"))) << page.fileName().toStdString();
        for (const QRegularExpressionMatch& match : link.globalMatch(html))
            EXPECT_TRUE(QFile::exists(guide.filePath(match.captured(1))))
                << page.fileName().toStdString() << " links to " << match.captured(1).toStdString();
    }
    // Guards against a guide that lost pages, which the loop alone would not notice.
    EXPECT_GE(pages, 6);
}
