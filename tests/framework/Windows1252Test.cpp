#include "framework/Windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, EveryByteRoundTrips)
{
    std::string bytes;
    for (int value = 0; value < 256; ++value)
        bytes += char(value);
    const QString text = Windows1252::ToQString(bytes);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(Windows1252::FromQString(text), bytes);
}

TEST(Windows1252, MapsTheHighBytesAsTheCodePageDoes)
{
    struct Case
    {
        unsigned char byte;
        char16_t unicode;
    };
    const Case cases[] = {
        {0x41, u'A'},   {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x8D, 0x008D},
        {0x8F, 0x008F}, {0x90, 0x0090}, {0x93, 0x201C}, {0x96, 0x2013}, {0x99, 0x2122},
        {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Windows1252::ToUnicode(c.byte), c.unicode) << int(c.byte);
        EXPECT_EQ(static_cast<unsigned char>(Windows1252::FromUnicode(c.unicode)), c.byte) << int(c.byte);
    }
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // Greek omega, a CJK character, a character beyond the basic plane (one '?', not two), a lone
    // surrogate and a C1 control that the code page uses for a printable character.
    const QString text = QString::fromUtf8("a\u03A9b\u4E2Dc\U0001F600d") + QChar(0xD800) + QChar(0x0080);
    EXPECT_EQ(Windows1252::FromQString(text), "a?b?c?d??");
    EXPECT_EQ(Windows1252::FromQString(QString::fromUtf8("caf\u00E9 \u20AC5")), "caf\xE9 \x80"
                                                                                "5");
}
