/*
 * Checks that LOGFONT keeps fixed field offsets and that its 32-byte face name is cut, cleared and
 * read within its bounds.
 */
#include "framework/LogFont.h"

#include <gtest/gtest.h>

#include <cstddef>

TEST(LogFont, HasTheStoredLayout)
{
    EXPECT_EQ(offsetof(LOGFONT, lfWeight), 16u);
    EXPECT_EQ(offsetof(LOGFONT, lfItalic), 20u);
    // Offsets 20 to 27 hold single bytes, so the face name follows at 28 without padding.
    EXPECT_EQ(offsetof(LOGFONT, lfPitchAndFamily), 27u);
    EXPECT_EQ(offsetof(LOGFONT, lfFaceName), 28u);
}

TEST(LogFont, FaceNameKeepsAtMostThirtyOneCharacters)
{
    LOGFONT font;
    const std::string longName(40, 'x');
    font.SetFaceName(longName);
    EXPECT_EQ(font.FaceName(), std::string(31, 'x'));
    EXPECT_EQ(font.lfFaceName[31], '\0');

    // A shorter name leaves nothing of the longer one behind.
    font.SetFaceName("Arial Narrow");
    EXPECT_EQ(font.FaceName(), "Arial Narrow");
    LOGFONT same;
    same.SetFaceName("Arial Narrow");
    EXPECT_EQ(font, same);

    font.SetFaceName("");
    EXPECT_EQ(font.FaceName(), "");
}

TEST(LogFont, FaceNameWithoutTerminatorEndsAtTheField)
{
    LOGFONT font;
    // No zero byte is left, so FaceName() has to stop after 32 characters instead of reading on
    // for one.
    for (char& c : font.lfFaceName)
        c = 'y';
    EXPECT_EQ(font.FaceName(), std::string(32, 'y'));
}
