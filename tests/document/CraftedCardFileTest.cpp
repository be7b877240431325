#include "document/PlaketsDoc.h"
#include "tests/document/CardFileBuffer.h"
#include "tests/elements/CraftedCards.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

// The crafted cards as card files. Painting them is bounded for drawing only: read, painted at
// the smallest and the largest zoom and saved again, each file comes back byte for byte. Shorter
// copies of them are seeds of the card-file fuzz target; they are what the writer writes today
// (QUILL_UPDATE_REFERENCES=1 writes them anew).
namespace {

QByteArray WrittenCard(const CraftedCard& card)
{
    CPlaketsDoc document;
    document.elements.push_back(card.make());
    return WrittenCard(document);
}

constexpr int seedLength = 5000;

QString SeedPath(const CraftedCard& card)
{
    return QStringLiteral(QUILL_SOURCE_DIR "/fuzz/corpus/CardFile/crafted-%1.qlf")
        .arg(QString::fromStdString(card.name));
}

} // namespace

TEST(CraftedCardFileTest, PaintingLeavesTheStoredValuesAsTheyWere)
{
    for (const CraftedCard& card : CraftedCards()) {
        SCOPED_TRACE(card.name);
        const QByteArray file = WrittenCard(card);
        CPlaketsDoc document;
        ASSERT_TRUE(ReadCard(document, file));
        ASSERT_EQ(document.elements.size(), 1U);
        QImage viewport(600, 400, QImage::Format_ARGB32_Premultiplied);
        PaintCard(document, viewport, 0.25);
        PaintCard(document, viewport, 3.0);
        EXPECT_EQ(WrittenCard(document), file);
    }
}

TEST(CraftedCardFileTest, SeedsAreWhatTheWriterWrites)
{
    for (const CraftedCard& card : CraftedCards(seedLength)) {
        SCOPED_TRACE(card.name);
        const QByteArray written = WrittenCard(card);
        QFile seed(SeedPath(card));
        if (qEnvironmentVariableIsSet("QUILL_UPDATE_REFERENCES")) {
            ASSERT_TRUE(seed.open(QIODevice::WriteOnly));
            seed.write(written);
            continue;
        }
        ASSERT_TRUE(seed.open(QIODevice::ReadOnly)) << SeedPath(card).toStdString();
        EXPECT_EQ(seed.readAll(), written);
    }
}
