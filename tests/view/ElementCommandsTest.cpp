#include "view/ElementCommands.h"

#include "document/ClipboardElements.h"
#include "document/ClipboardFormat.h"
#include "framework/CommandIds.h"
#include "tests/support/UndoLevels.h"
#include "tests/view/CardCommandFixture.h"
#include "tests/view/RecordingPropertiesSheet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using namespace CommandId;

namespace {

const QString privateFormat = QString::fromLatin1(ClipboardFormat);

// The offscreen platform's own clipboard, emptied before and after each test.
class ElementCommands : public CardCommandTest
{
protected:
    ElementCommands() { QGuiApplication::clipboard()->clear(); }
    ~ElementCommands() override { QGuiApplication::clipboard()->clear(); }

    static void Offer(const QByteArray& payload, const QString& text = QString())
    {
        auto* data = new QMimeData;
        data->setData(privateFormat, payload);
        if (!text.isNull())
            data->setText(text);
        QGuiApplication::clipboard()->setMimeData(data);
    }
};

} // namespace

TEST_F(ElementCommands, CopyAndPasteTwoElements)
{
    CElement* rectangle = AddRectangle(Rect(60, 60, 100, 90));
    auto text = std::make_unique<CText>(Point(120, 70), Point(200, 100));
    text->text = "Two";
    CElement* label = Add(std::move(text));
    rectangle->locked = 1;
    Select({rectangle, label});
    ASSERT_TRUE(Run(EditCopy));

    // The payload holds the selection in drawing order (the selection list runs the other way),
    // and nothing else is offered.
    ASSERT_EQ((std::vector<CElement*>{label, rectangle}), document.selection);
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(offered);
    EXPECT_EQ(QStringList{privateFormat}, offered->formats());
    EXPECT_EQ(ClipboardElements::Write({rectangle, label}), offered->data(privateFormat));
    EXPECT_FALSE(document.IsModified());
    EXPECT_FALSE(document.CanUndo());

    document.sideCount = 2;
    document.currentSide = 2;
    document.shadowLength = 8;
    document.shadowColor = 0xFF202020;
    document.currentTool = ElementType::Circle;
    ASSERT_TRUE(Run(EditPaste));

    ASSERT_EQ(4u, document.elements.size());
    const CElement& pastedRectangle = *document.elements[2];
    const CElement& pastedLabel = *document.elements[3];
    EXPECT_EQ(Rect(130, 80, 210, 110), pastedLabel.rect);
    EXPECT_EQ("Two", pastedLabel.text);
    EXPECT_EQ(ElementType::Text, pastedLabel.typeCode);
    EXPECT_EQ(Rect(70, 70, 110, 100), pastedRectangle.rect);
    EXPECT_EQ(ElementType::Rectangle, pastedRectangle.typeCode);
    for (const CElement* pasted : {&pastedLabel, &pastedRectangle}) {
        EXPECT_EQ(2, pasted->side);
        EXPECT_EQ(8, pasted->docShadowLength);
        EXPECT_EQ(0xFF202020, pasted->docShadowColor);
        EXPECT_EQ(0, pasted->locked);
    }
    // Both selected, the last pasted first; the originals stay where they were.
    EXPECT_EQ((std::vector<CElement*>{document.elements[3].get(), document.elements[2].get()}),
              document.selection);
    EXPECT_EQ((std::vector<CElement*>{document.elements[2].get(), document.elements[3].get()}),
              document.tracker.selected);
    EXPECT_EQ(Rect(60, 60, 100, 90), rectangle->rect);
    EXPECT_EQ(std::vector<std::string>{"pages 99"}, sheet.calls);
    EXPECT_EQ(PointerTool, document.currentTool);
    EXPECT_TRUE(document.IsModified());
    ASSERT_TRUE(document.CanUndo());
    EXPECT_EQ(2u, document.undoLevels[0]->size());
}

TEST_F(ElementCommands, APastedElementAloneIsShownInThePane)
{
    Select({AddRectangle(Rect(60, 60, 100, 90))});
    Run(DuplicateSelection);
    ASSERT_EQ(2u, document.elements.size());
    EXPECT_EQ(Rect(70, 70, 110, 100), document.elements[1]->rect);
    EXPECT_EQ(std::vector<CElement*>{document.elements[1].get()}, document.selection);
    EXPECT_EQ(std::vector<std::string>{"pages 102"}, sheet.calls);
    EXPECT_EQ(std::vector<const CElement*>{document.elements[1].get()}, sheet.loaded);
}

TEST_F(ElementCommands, ABadPayloadIsRefusedWithTheCardUnchanged)
{
    // A card with history and a selection, each of which a failed paste must leave alone.
    CElement* first = AddRectangle(Rect(60, 60, 100, 90));
    document.PushUndo(0);
    CElement* second = AddRectangle(Rect(70, 60, 120, 90));
    Select({second});
    const QByteArray good = ClipboardElements::Write({first, second});
    const struct
    {
        const char* what;
        QByteArray payload;
    } cases[] = {
        {"garbage", QByteArray("not a card at all")},
        {"empty", QByteArray()},
        {"truncated", good.left(good.size() - 1)},
        {"a class that is no element", QByteArray(good).replace("CRectangle", "CNotAnElem")},
        {"a count beyond the data", QByteArray(good).replace(4, 2, QByteArray::fromHex("ff7f"))},
    };
    for (const auto& bad : cases) {
        RecordingMessageBox shown;
        Offer(bad.payload, QStringLiteral("and a text"));
        Run(EditPaste);
        EXPECT_EQ(std::vector<std::string>{CElementCommands::refusedPayloadMessage}, shown.Texts())
            << bad.what;
        EXPECT_EQ((std::vector<const CElement*>{first, second}), Order()) << bad.what;
        EXPECT_EQ(std::vector<CElement*>{second}, document.selection) << bad.what;
        EXPECT_EQ(1u, document.undoLevels[0]->size()) << bad.what;
        EXPECT_FALSE(document.undoLevels[1].has_value()) << bad.what;
        EXPECT_FALSE(document.IsModified()) << bad.what;
    }
}

TEST_F(ElementCommands, APastedTextBecomesATextElementSizedByItsLength)
{
    const struct
    {
        QString offered;
        std::string text;
        Rect rect;
    } cases[] = {
        // Right max(90, min(35, 340)), bottom max(60, min(35, 190)), each + 50.
        {QStringLiteral("hello"), "hello", Rect(60, 60, 140, 110)},
        {QString(20, QLatin1Char('x')), std::string(20, 'x'), Rect(60, 60, 160, 160)},
        {QString(100, QLatin1Char('y')), std::string(100, 'y'), Rect(60, 60, 390, 240)},
        // Windows-1252 text, ending at a null character.
        {QStringLiteral(u"Caf\u00E9 \u20AC\0rest"), "Caf\xE9 \x80", Rect(60, 60, 140, 110)},
    };
    CElement* selected = AddRectangle(Rect(60, 60, 100, 90));
    Select({selected});
    document.currentSide = 2;
    for (const auto& paste : cases) {
        QGuiApplication::clipboard()->setText(paste.offered);
        Run(EditPaste);
        const CElement& pasted = *document.elements.back();
        EXPECT_EQ(ElementType::Text, pasted.typeCode);
        EXPECT_EQ(paste.text, pasted.text);
        EXPECT_EQ(paste.rect, pasted.rect) << paste.text;
        EXPECT_EQ(2, pasted.side);
    }
    // The selection stays as it was.
    EXPECT_EQ(std::vector<CElement*>{selected}, document.selection);
    EXPECT_TRUE(document.CanUndo());
}

TEST_F(ElementCommands, TextAndPictureOnTheClipboardPasteBoth)
{
    Select({AddRectangle(Rect(60, 60, 100, 90))});
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(qRgb(0xFD, 0xFE, 0xFF)); // the colour key: transparent once pasted
    picture.setPixel(0, 0, qRgb(10, 20, 30));
    auto* data = new QMimeData;
    data->setText(QStringLiteral("Logo"));
    data->setImageData(picture);
    QGuiApplication::clipboard()->setMimeData(data);
    Run(EditPaste);

    ASSERT_EQ(3u, document.elements.size());
    EXPECT_EQ("Logo", document.elements[1]->text);
    const auto& pasted = dynamic_cast<const CKvImage&>(*document.elements[2]);
    EXPECT_EQ(ElementType::KvImage, pasted.typeCode);
    EXPECT_EQ(Rect(60, 60, 100, 90), pasted.rect);
    EXPECT_EQ(qRgba(10, 20, 30, 255), pasted.picture->pixel(0, 0));
    EXPECT_EQ(0, qAlpha(pasted.picture->pixel(1, 1)));
    EXPECT_TRUE(document.selection.empty());
    // One level for each.
    EXPECT_EQ(2u, document.undoLevels[0]->size());
    EXPECT_EQ(1u, document.undoLevels[1]->size());
}

TEST_F(ElementCommands, DeleteLeavesLockedElementsAndEmptiesTheSelection)
{
    CElement* locked = AddRectangle(Rect(60, 60, 100, 90));
    CElement* free = AddRectangle(Rect(70, 60, 120, 90));
    locked->locked = 1;
    Select({locked});
    Run(EditDelete);
    EXPECT_EQ((std::vector<const CElement*>{locked, free}), Order());
    EXPECT_TRUE(document.selection.empty());
    EXPECT_TRUE(document.tracker.selected.empty());
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.IsModified());

    Select({locked, free});
    Run(ClearSelection);
    EXPECT_EQ(std::vector<const CElement*>{locked}, Order());
    EXPECT_TRUE(document.selection.empty());
    EXPECT_EQ(2u, document.undoLevels[0]->size());
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ((std::vector<std::string>{"pages 99", "pages 99"}), sheet.calls);
}

TEST_F(ElementCommands, ADeleteThatFailsHalfWayLeavesTheCardAsItWas)
{
    AddRectangle(Rect(60, 60, 100, 90));
    CElement* doomed = AddRectangle(Rect(70, 60, 120, 90));
    document.PushUndo(0);
    Select({doomed});
    // The pane fails once the element is gone, before the command ends.
    RecordingPropertiesSheet failingSheet;
    failingSheet.failOnShow = true;
    Run(EditDelete);

    EXPECT_EQ(std::vector<std::string>{CViewCommandPart::unexpectedErrorMessage}, messages.Texts());
    ASSERT_EQ(2u, document.elements.size());
    EXPECT_EQ(Rect(70, 60, 120, 90), document.elements[1]->rect);
    EXPECT_EQ(1, UndoLevels(document));
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(document.selection.empty());
}

TEST_F(ElementCommands, CutPutsTheElementsOnTheClipboardAndRemovesThem)
{
    CElement* kept = AddRectangle(Rect(60, 60, 100, 90));
    CElement* cut = AddRectangle(Rect(70, 60, 120, 90));
    const QByteArray expected = ClipboardElements::Write({cut});
    Select({cut});
    Run(EditCut);
    EXPECT_EQ(expected, QGuiApplication::clipboard()->mimeData()->data(privateFormat));
    EXPECT_EQ(std::vector<const CElement*>{kept}, Order());
    Run(EditPaste);
    ASSERT_EQ(2u, document.elements.size());
    EXPECT_EQ(Rect(80, 70, 130, 100), document.elements[1]->rect);
}

TEST_F(ElementCommands, SelectAllTakesTheSideShownWithoutItsBackground)
{
    AddBackground(1);
    CElement* a = AddRectangle(Rect(60, 60, 100, 90));
    AddRectangle(Rect(60, 60, 100, 90), 2);
    CElement* b = AddRectangle(Rect(70, 60, 120, 90));
    Run(SelectAll);
    EXPECT_EQ((std::vector<CElement*>{b, a}), document.selection);
    EXPECT_EQ((std::vector<CElement*>{a, b}), document.tracker.selected);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(ElementCommands, LocksChangeNothingStored)
{
    CElement* a = AddRectangle(Rect(60, 60, 100, 90));
    CElement* b = AddRectangle(Rect(70, 60, 120, 90), 2);
    Select({a});
    Run(Lock);
    EXPECT_EQ(1, a->locked);
    EXPECT_EQ(0, b->locked);
    Run(LockAll);
    EXPECT_EQ(1, b->locked);
    Run(Unlock);
    EXPECT_EQ(0, a->locked);
    EXPECT_EQ(1, b->locked);
    Run(UnlockAll);
    EXPECT_EQ(0, b->locked);
    EXPECT_FALSE(document.IsModified());
    EXPECT_FALSE(document.CanUndo());
    // The one selected element is shown each time.
    EXPECT_EQ(4u, sheet.loaded.size());
}

TEST_F(ElementCommands, PropertiesOpenThePaneForTheOneSelectedElement)
{
    CElement* a = AddRectangle(Rect(60, 60, 100, 90));
    Select({a});
    Run(Properties);
    EXPECT_EQ((std::vector<std::string>{"pages 102", "pane"}), sheet.calls);
    EXPECT_EQ(std::vector<const CElement*>{a}, sheet.loaded);
}
