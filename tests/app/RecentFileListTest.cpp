/*
 * Checks how a recent file's path becomes its numbered menu text, shortened where needed.
 */
#include "app/RecentFileList.h"

#include <gtest/gtest.h>

TEST(RecentFileList, TheMenuShowsLongPathsShortened)
{
    struct Case
    {
        const char* path;
        const char* menuText;
    };
    // The limit applies to the path without its number: "/home/.../cards/acme.qlf" has 24
    // characters and fits, while keeping "business cards" would make 33. An ampersand is doubled
    // because Qt menus read a single one as a shortcut mark.
    const Case cases[] = {
        {"/home/anna/cards/acme.qlf", "&1 /home/anna/cards/acme.qlf"},
        // Past 30 characters the first folder stays, then as many last folders as fit.
        {"/home/anna/Documents/cards/acme.qlf", "&1 /home/.../cards/acme.qlf"},
        {"/home/anna/Documents/business cards/acme.qlf", "&1 /home/.../acme.qlf"},
        // A long file name stands alone.
        {"/home/anna/two-sided-text-and-curve.qlf", "&1 two-sided-text-and-curve.qlf"},
        {"/home/anna/a-file-name-longer-than-the-menu-allows.qlf",
         "&1 a-file-name-longer-than-the-menu-allows.qlf"},
        {"/home/Smith & Jones/card.qlf", "&1 /home/Smith && Jones/card.qlf"},
    };
    for (const Case& c : cases) {
        CRecentFileList list(4);
        list.Add(QString::fromUtf8(c.path));
        EXPECT_EQ(list.MenuText(0), QString::fromUtf8(c.menuText)) << c.path;
    }
}
