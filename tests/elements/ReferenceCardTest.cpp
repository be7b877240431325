#include "tests/elements/SampleCards.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>

// Whole cards compared with stored images, so that a change in any element's look shows. Run
// with QUILL_UPDATE_REFERENCES=1 to store the current look after a deliberate change, and look
// at the images before committing them.
namespace {

// Antialiased edges and glyphs may move by a shade; a changed element changes far more.
constexpr int channelTolerance = 40;
constexpr double differingShare = 0.002;

QString ReferencePath(const char* name)
{
    return QStringLiteral(QUILL_SOURCE_DIR "/tests/elements/reference/%1.png").arg(QLatin1String(name));
}

int ChannelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

void ExpectLooksLikeReference(const QImage& rendered, const char* name)
{
    const QImage actual = rendered.convertToFormat(QImage::Format_ARGB32);
    if (qEnvironmentVariableIsSet("QUILL_UPDATE_REFERENCES")) {
        ASSERT_TRUE(actual.save(ReferencePath(name)));
        return;
    }
    const QImage expected = QImage(ReferencePath(name)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(expected.isNull()) << "no reference image " << ReferencePath(name).toStdString();
    ASSERT_EQ(actual.size(), expected.size());
    long differing = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            differing += ChannelDistance(actual.pixel(x, y), expected.pixel(x, y)) > channelTolerance ? 1 : 0;
    const long allowed = long(differingShare * actual.width() * actual.height());
    if (differing > allowed) {
        const QString saved = QDir::temp().filePath(QStringLiteral("%1-actual.png").arg(QLatin1String(name)));
        actual.save(saved);
        ADD_FAILURE() << differing << " pixels differ from " << ReferencePath(name).toStdString()
                      << " (at most " << allowed << " may); the card as drawn is in " << saved.toStdString();
    }
}

TEST(ReferenceCardTest, Shapes)
{
    ExpectLooksLikeReference(RenderCard(ShapesCard()), "shapes");
}

TEST(ReferenceCardTest, Patterns)
{
    ExpectLooksLikeReference(RenderCard(PatternsCard()), "patterns");
}

TEST(ReferenceCardTest, TextAndPoints)
{
    ExpectLooksLikeReference(RenderCard(TextAndPointsCard()), "text-and-points");
}

TEST(ReferenceCardTest, EveryKind)
{
    ExpectLooksLikeReference(RenderCard(EveryKindCard()), "every-kind");
}

} // namespace
