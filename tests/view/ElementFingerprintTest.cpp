#include "view/ElementFingerprint.h"

#include "elements/ImageEffectId.h"
#include "elements/ImageEffectParams.h"
#include "tests/elements/ElementSamples.h"
#include "tests/elements/RecordBytes.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

QByteArray StoreRecord(CElement& element)
{
    return StoreBytes([&](CArchive& archive) { element.Serialize(archive); });
}

// The element the record reads into, or nothing when the record is refused or leaves bytes over.
std::unique_ptr<CElement> ReadRecord(const CRuntimeClass& kind, const QByteArray& record)
{
    auto element = std::unique_ptr<CElement>(static_cast<CElement*>(kind.CreateObject().release()));
    try {
        if (LoadBytes(record, [&](CArchive& archive) { element->Serialize(archive); }) != 0)
            return nullptr;
    } catch (...) {
        return nullptr;
    }
    return element;
}

} // namespace

TEST(ElementFingerprintTest, EveryStoredChangeChangesIt)
{
    // Each bit flipped in a record, read back: a stored value that differs must show.
    int seed = 0;
    for (const ElementKind& kind : AllElementKinds()) {
        auto sample = kind.make(Point(0, 0), Point(50, 50));
        SetDistinctStoredFields(*sample, ++seed);
        const QByteArray record = StoreRecord(*sample);
        const CRuntimeClass& runtimeClass = *sample->GetRuntimeClass();
        const std::uint64_t original = ElementFingerprint(*ReadRecord(runtimeClass, record));
        int changes = 0;
        for (qsizetype at = 0; at < record.size(); ++at) {
            for (const char bit : {'\x01', '\x10', '\x80'}) {
                QByteArray changed = record;
                changed[at] = char(changed[at] ^ bit);
                const std::unique_ptr<CElement> read = ReadRecord(runtimeClass, changed);
                if (!read || StoreRecord(*read) == record)
                    continue;
                ++changes;
                EXPECT_NE(ElementFingerprint(*read), original)
                    << kind.className << ": byte " << at << " of " << record.size() << ", bit " << int(bit);
            }
        }
        EXPECT_GT(changes, record.size()) << kind.className;
    }
}

TEST(ElementFingerprintTest, ClonesAndWhatDoesNotShowKeepIt)
{
    for (const ElementKind& kind : AllElementKinds()) {
        auto element = kind.make(Point(60, 60), Point(150, 110));
        SetDistinctStoredFields(*element, 3);
        const std::uint64_t fingerprint = ElementFingerprint(*element);
        // The undo history holds clones.
        EXPECT_EQ(ElementFingerprint(*element->Clone()), fingerprint) << kind.className;
        // Drawing puts the opacity into the colours' alpha; the lock and the document's shadow
        // defaults never show.
        element->fillColor = ArgbWithAlpha(element->fillColor, 17);
        element->locked = 1;
        element->docShadowLength = 40;
        element->docShadowColor = 0xFF123456;
        EXPECT_EQ(ElementFingerprint(*element), fingerprint) << kind.className;
    }
}

TEST(ElementFingerprintTest, DrawingLeavesItAsItWas)
{
    // Not the point lists: their first drawing fits the rectangle to the points, which turns them
    // about another centre from then on. Not the picture, which takes the solid fill pattern.
    for (const ElementKind& kind : AllElementKinds()) {
        if (kind.className == "CFreehandLine" || kind.className == "CClosedCurve" ||
            kind.className == "CKvImage")
            continue;
        auto element = kind.make(Point(60, 60), Point(150, 110));
        SetDistinctStoredFields(*element, 5);
        const std::uint64_t fingerprint = ElementFingerprint(*element);
        QImage image(300, 200, QImage::Format_RGB32);
        QPainter painter(&image);
        element->Draw(painter);
        EXPECT_EQ(ElementFingerprint(*element), fingerprint) << kind.className;
    }
}

TEST(ElementFingerprintTest, ChangedPixelsChangeIt)
{
    CKvImage picture;
    picture.typeCode = ElementType::KvImage;
    QImage pixels(40, 30, QImage::Format_ARGB32);
    pixels.fill(qRgb(200, 100, 50));
    picture.SetPicture(pixels);
    const std::uint64_t before = ElementFingerprint(picture);
    const std::unique_ptr<CElement> clone = picture.Clone();

    picture.picture.Edit().setPixel(3, 3, qRgb(1, 2, 3));
    const std::uint64_t edited = ElementFingerprint(picture);
    EXPECT_NE(edited, before);
    // The clone shares the pixels, and shows their change too.
    EXPECT_EQ(ElementFingerprint(*clone), edited);

    ImageEffectParams invert;
    invert.effectId = EFFECT_INVERT_COLOR;
    picture.ApplyEffect(EFFECT_INVERT_COLOR, invert);
    EXPECT_NE(ElementFingerprint(picture), edited);

    CBkgImage background(pixels, 350, 200);
    const std::uint64_t shown = ElementFingerprint(background);
    background.picture = SharedPicture(pixels.mirrored());
    EXPECT_NE(ElementFingerprint(background), shown);
}
