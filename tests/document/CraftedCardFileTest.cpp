#include "document/PlaketsDoc.h"
#include "framework/Archive.h"
#include "tests/elements/CraftedCards.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>

#include <gtest/gtest.h>

// The crafted cards as card files. Painting them is bounded for drawing only: read, painted at
// the smallest and the largest zoom and saved again, each file comes back byte for byte. Shorter
// copies of them are seeds of the card-file fuzz target; they are what the writer writes today
// (QUILL_UPDATE_REFERENCES=1 writes them anew).
namespace {

QByteArray Written(CPlaketsDoc& document)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive archive(buffer, CArchive::Mode::store);
    document.Serialize(archive);
    return bytes;
}

QByteArray WrittenCard(const CraftedCard& card)
{
    CPlaketsDoc document;
    document.elements.push_back(card.make());
    return Written(document);
}

void Read(CPlaketsDoc& document, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive archive(buffer, CArchive::Mode::load);
    document.Serialize(archive);
}

// As the card view paints the card's corner 20 pixels into its viewport.
void Paint(CPlaketsDoc& document, double zoom)
{
    QImage viewport(600, 400, QImage::Format_ARGB32_Premultiplied);
    viewport.fill(Qt::white);
    QPainter painter(&viewport);
    painter.setTransform(QTransform(zoom, 0, 0, zoom, 20 - 50 * zoom, 20 - 50 * zoom));
    for (const auto& element : document.elements)
        element->Draw(painter);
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
        Read(document, file);
        ASSERT_EQ(document.elements.size(), 1U);
        Paint(document, 0.25);
        Paint(document, 3.0);
        EXPECT_EQ(Written(document), file);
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
