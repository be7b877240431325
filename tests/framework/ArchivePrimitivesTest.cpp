/*
 * Checks the byte format that CArchive gives numbers, strings and counts, and how it fails on
 * short, oversized or wrongly directed input. The fixture's Store runs a callback on a storing
 * archive and returns the bytes; Load runs one over given bytes, and LoadFailure returns the cause
 * of a failure or Cause::none. The format tests compare against literal bytes as well as reading
 * back, so an error made alike in writer and reader still shows. The stream has no field names, so
 * reads must follow the order of the writes.
 */
#include "ArchiveFixture.h"
#include "LargestAllocation.h"
#include "framework/FileException.h"

#include <QFile>

#include <cmath>
#include <cstring>
#include <limits>

using Cause = CArchiveException::Cause;

// In two's complement -123456 is 0xFFFE1DC0 and must appear as C0 1D FE FF. The values -2 and 0xFE
// share the byte FE and differ only in the type that reads it.
TEST_F(ArchiveTest, PrimitivesAreLittleEndianAndRoundTrip)
{
    const QByteArray bytes = Store([](CArchive& archive) {
        archive.WriteInt8(-2);
        archive.WriteUInt8(0xFE);
        archive.WriteInt16(std::numeric_limits<std::int16_t>::min());
        archive.WriteUInt16(0xBEEF);
        archive.WriteInt32(-123456);
        archive.WriteUInt32(0xDEADBEEF);
        archive.WriteFloat(1.5f);
        archive.WriteFloat(-0.0f);
    });
    EXPECT_EQ(bytes, Bytes({0xFE, 0xFE, 0x00, 0x80, 0xEF, 0xBE, 0xC0, 0x1D, 0xFE, 0xFF, 0xEF,
                            0xBE, 0xAD, 0xDE, 0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00, 0x80}));

    Load(bytes, [](CArchive& archive) {
        EXPECT_EQ(archive.ReadInt8(), -2);
        EXPECT_EQ(archive.ReadUInt8(), 0xFE);
        EXPECT_EQ(archive.ReadInt16(), std::numeric_limits<std::int16_t>::min());
        EXPECT_EQ(archive.ReadUInt16(), 0xBEEF);
        EXPECT_EQ(archive.ReadInt32(), -123456);
        EXPECT_EQ(archive.ReadUInt32(), 0xDEADBEEFu);
        EXPECT_EQ(archive.ReadFloat(), 1.5f);
        // -0.0f == 0.0f holds, so a plain comparison would miss a lost sign bit.
        EXPECT_TRUE(std::signbit(archive.ReadFloat()));
        EXPECT_EQ(archive.BytesRemaining(), 0u);
    });
}

TEST_F(ArchiveTest, FloatsKeepEveryBit)
{
    const float values[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::denorm_min(), 12345.678f};
    const QByteArray bytes = Store([&](CArchive& archive) {
        for (const float value : values)
            archive.WriteFloat(value);
    });
    Load(bytes, [&](CArchive& archive) {
        for (const float value : values) {
            const float read = archive.ReadFloat();
            // NaN is unequal to itself, so the bits are compared instead of the values.
            EXPECT_EQ(std::memcmp(&read, &value, sizeof value), 0) << value;
        }
    });
}

// A length up to 254 takes one byte. From 255 a byte FF comes first and a 16-bit length follows;
// from 0xFFFE the word FFFF comes in between and the length has 32 bits. 0xFFFE cannot use the
// 16-bit form, because FF FE FF is the marker of a UTF-16 string.
TEST_F(ArchiveTest, StringLengthPrefixesFollowTheLength)
{
    struct Case
    {
        std::size_t length;
        QByteArray prefix;
    };
    const Case cases[] = {
        {0, Bytes({0x00})},
        {254, Bytes({0xFE})},
        {255, Bytes({0xFF, 0xFF, 0x00})},
        {0xFFFD, Bytes({0xFF, 0xFD, 0xFF})},
        {0xFFFE, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {0xFFFF, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
        {0x10000, Bytes({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00})},
    };
    for (const Case& c : cases) {
        std::string text(c.length, 'x');
        // A last byte above 0x7F shows that text is stored unconverted up to its end. Calling
        // back() on an empty string is undefined, hence the check.
        if (!text.empty())
            text.back() = '\xE9';
        const QByteArray bytes = Store([&](CArchive& archive) { archive.WriteString(text); });
        ASSERT_EQ(bytes.size(), c.prefix.size() + qsizetype(c.length)) << c.length;
        EXPECT_EQ(bytes.left(c.prefix.size()), c.prefix) << c.length;
        EXPECT_EQ(bytes.mid(c.prefix.size()), QByteArray::fromStdString(text)) << c.length;
        Load(bytes, [&](CArchive& archive) { EXPECT_EQ(archive.ReadString(), text) << c.length; });
    }
}

TEST_F(ArchiveTest, UnicodeStringsAreReadAsCp1252)
{
    // UTF-16 after the marker 0xFF 0xFFFE; a character outside the code page becomes '?'.
    const QByteArray shortForm = Bytes({0xFF, 0xFE, 0xFF, 0x03, 'a', 0x00, 0xAC, 0x20, 0xA9, 0x03});
    Load(shortForm, [](CArchive& archive) { EXPECT_EQ(archive.ReadString(), "a\x80?"); });

    // The length after the marker takes the long forms too.
    QByteArray wordForm = Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0x00, 0x01});
    QByteArray dwordForm = Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01, 0x00, 0x00});
    for (int index = 0; index < 0x100; ++index) {
        // The explicit size keeps the zero high byte, at which a plain C string would end.
        wordForm.append("b\0", 2);
        dwordForm.append("c\0", 2);
    }
    Load(wordForm, [](CArchive& archive) { EXPECT_EQ(archive.ReadString(), std::string(0x100, 'b')); });
    Load(dwordForm, [](CArchive& archive) { EXPECT_EQ(archive.ReadString(), std::string(0x100, 'c')); });
    Load(Bytes({0xFF, 0xFE, 0xFF, 0x00}), [](CArchive& archive) { EXPECT_EQ(archive.ReadString(), ""); });
}

// The word 0xFFFF is the sign that a 32-bit count follows, so a count of 0xFFFF cannot be stored
// as that word alone and takes six bytes: FF FF FF FF 00 00.
TEST_F(ArchiveTest, CountsUseTheLongFormFrom0xFFFF)
{
    struct Case
    {
        std::uint32_t count;
        QByteArray bytes;
    };
    const Case cases[] = {
        {0, Bytes({0x00, 0x00})},
        {0xFFFE, Bytes({0xFE, 0xFF})},
        {0xFFFF, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
        {0x80000000, Bytes({0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80})},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = Store([&](CArchive& archive) { archive.WriteCount(c.count); });
        EXPECT_EQ(bytes, c.bytes) << c.count;
        Load(bytes, [&](CArchive& archive) { EXPECT_EQ(archive.ReadCount(), c.count); });
    }
}

TEST_F(ArchiveTest, StreamCutInsideAnyFieldIsEndOfFile)
{
    // Mirrors the writes below field by field; the two have to change together, or the uncut
    // stream no longer loads.
    auto readAll = [](CArchive& archive) {
        archive.ReadInt8();
        archive.ReadInt16();
        archive.ReadInt32();
        archive.ReadFloat();
        archive.ReadString();
        archive.ReadString();
        archive.ReadCount();
        char block[16];
        archive.ReadBytes(block, sizeof block);
        archive.ReadObject();
        archive.ReadObject();
        archive.ReadOwnedObjectList<CProbe>();
    };
    CProbe first;
    first.name = "first";
    CProbe second;
    CEmpty empty;
    const QByteArray bytes = Store([&](CArchive& archive) {
        archive.WriteInt8(1);
        archive.WriteInt16(2);
        archive.WriteInt32(3);
        archive.WriteFloat(4);
        archive.WriteString("short");
        // 300 characters need the prefix FF 2C 01, so some cuts fall inside a multi-byte length.
        archive.WriteString(std::string(300, 'l'));
        archive.WriteCount(0x12345);
        archive.WriteBytes("0123456789abcdef", 16);
        archive.WriteObject(&first);
        archive.WriteObject(&empty);
        archive.WriteObjectList(std::vector<CProbe*>{&second});
    });
    // The whole stream must load first; otherwise the failures below could come from the callback
    // rather than from the cut.
    ASSERT_EQ(LoadFailure(bytes, readAll), Cause::none);
    for (qsizetype cut = 0; cut < bytes.size(); ++cut)
        EXPECT_EQ(LoadFailure(bytes.left(cut), readAll), Cause::endOfFile) << "cut at " << cut;
}

TEST_F(ArchiveTest, HugeLengthsAreRefusedBeforeAnythingIsAllocated)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        std::function<void(CArchive&)> read;
    };
    const auto readString = [](CArchive& archive) { archive.ReadString(); };
    const auto readList = [](CArchive& archive) { archive.ReadOwnedObjectList<CProbe>(); };
    const auto readBlock = [](CArchive& archive) { archive.RequireRemaining(0x7FFFFFFF); };
    // The lengths claim far more than the few bytes behind them. 0x80000000 UTF-16 units take 2^32
    // bytes, which is 0 in 32-bit arithmetic, so a size computed that way would pass a check
    // against the bytes remaining.
    const Case cases[] = {
        {"string of 0xFFFFFFFF", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}), readString},
        {"string of 0xFFFD", Bytes({0xFF, 0xFD, 0xFF, 'a', 'b'}), readString},
        {"unicode string of 0xFFFFFFFF",
         Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 0}), readString},
        {"unicode string of 0x80000000",
         Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80, 'a', 0}), readString},
        {"list of 2^31", Bytes({0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00}), readList},
        {"list of 0xFFFE", Bytes({0xFE, 0xFF, 0x00, 0x00}), readList},
        {"block beyond the end", Bytes({1, 2, 3}), readBlock},
    };
    for (const Case& c : cases) {
        LargestAllocation largest;
        EXPECT_EQ(LoadFailure(c.bytes, c.read), Cause::endOfFile) << c.what;
        // Without the allocation hooks only the cause is checked. The 64 KiB leave room for small
        // allocations made while the failure is reported.
        if (LargestAllocation::Available()) {
            EXPECT_LT(largest.Bytes(), 64u * 1024) << c.what;
        }
    }
}

TEST_F(ArchiveTest, ReadingAndWritingAgainstTheModeFail)
{
    QByteArray bytes = Bytes({1, 2, 3, 4});
    QBuffer buffer(&bytes);
    // The device allows both directions, so the refusals below come from the archive's mode.
    buffer.open(QIODevice::ReadWrite);
    CArchive loading(buffer, CArchive::Mode::load, registry);
    EXPECT_TRUE(loading.IsLoading());
    try {
        loading.WriteInt32(1);
        FAIL() << "a loading archive wrote";
    } catch (const CArchiveException& error) {
        EXPECT_EQ(error.GetCause(), Cause::readOnly);
    }

    CArchive storing(buffer, CArchive::Mode::store, registry);
    EXPECT_TRUE(storing.IsStoring());
    try {
        storing.ReadInt32();
        FAIL() << "a storing archive read";
    } catch (const CArchiveException& error) {
        EXPECT_EQ(error.GetCause(), Cause::writeOnly);
    }
}

TEST_F(ArchiveTest, ContextStartsWithTheCurrentVersions)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadOnly);
    CArchive archive(buffer, CArchive::Mode::load, registry);
    EXPECT_EQ(archive.Context().FileFormatVersion, 400);
    EXPECT_EQ(archive.Context().ElementStreamVersion, 1);
    archive.Context().FileFormatVersion = 200;
    EXPECT_EQ(archive.Context().FileFormatVersion, 200);
}

TEST_F(ArchiveTest, AFailedWriteIsAFileException)
{
    // On Linux /dev/full can be opened, but writes to it fail for lack of space. Unbuffered makes
    // that failure surface in the write itself, not at a later flush.
    QFile full(QStringLiteral("/dev/full"));
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        GTEST_SKIP() << "no /dev/full";
    CArchive archive(full, CArchive::Mode::store, registry);
    EXPECT_THROW(archive.WriteString("lost"), CFileException);
}
