#include "view/ShownElements.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Elements named by a letter: the letter is the fingerprint, and each lies in its own place, so
// that the region tells which were drawn again. A letter given twice is two equal elements.
QRect PlaceOf(char name)
{
    return QRect((name - 'A') * 20, 0, 10, 10);
}

std::vector<std::uint64_t> Fingerprints(const std::string& names)
{
    return {names.begin(), names.end()};
}

// Shows the names, then the next ones, and returns the region drawn again; the places of the next
// ones may be moved by the map.
QRegion Change(const std::string& before, const std::string& after, const std::map<char, QRect>& moved = {})
{
    CShownElements shown;
    const auto place = [](const std::string& names, const std::map<char, QRect>& places) {
        return [&names, &places](std::size_t at) {
            const auto found = places.find(names[at]);
            return found != places.end() ? found->second : PlaceOf(names[at]);
        };
    };
    shown.Update(Fingerprints(before), place(before, {}));
    return shown.Update(Fingerprints(after), place(after, moved));
}

QRegion Places(const std::string& names)
{
    QRegion region;
    for (char name : names)
        region += PlaceOf(name);
    return region;
}

} // namespace

TEST(ShownElementsTest, DrawsAgainExactlyWhatChanged)
{
    struct Case
    {
        const char* what;
        std::string before, after;
        std::string drawnAgain;
    };
    const Case cases[] = {
        // Equal copies, as undo brings them back, are the same elements.
        {"nothing", "ABCD", "ABCD", ""},
        {"one edited", "ABCD", "ABXD", "CX"},
        {"one added on top", "ABC", "ABCD", "D"},
        {"one added below", "ABC", "DABC", "D"},
        {"one removed", "ABCD", "ABD", "C"},
        {"everything replaced", "ABC", "DEF", "ABCDEF"},
        {"one brought to the front", "ABCD", "ACDB", "B"},
        {"one sent to the back", "ABCD", "DABC", "D"},
        {"an equal copy removed", "ABBC", "ABC", "B"},
        {"an equal copy added", "ABC", "ABBC", "B"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Change(c.before, c.after), Places(c.drawnAgain)) << c.what;
}

TEST(ShownElementsTest, AMovedElementIsDrawnWhereItWasAndWhereItIs)
{
    // The moved element has another fingerprint; its old place and its new one are drawn.
    const QRect there(300, 50, 10, 10);
    EXPECT_EQ(Change("ABC", "AXC", {{'X', there}}), Places("B") + there);
}

TEST(ShownElementsTest, EveryPairThatChangesItsOrderHasOneOfItsElementsDrawnAgain)
{
    // P A Q B becomes Q B P A: every pair of the first two with the last two swaps, yet P stays
    // below A and Q below B. Keeping P and A leaves Q and B to draw again, or the other way round;
    // keeping by neighbour alone would keep all four.
    const QRegion drawn = Change("PAQB", "QBPA");
    const auto has = [&drawn](char name) { return drawn.contains(PlaceOf(name)); };
    for (const auto& [first, second] : {std::pair('P', 'Q'), {'P', 'B'}, {'A', 'Q'}, {'A', 'B'}})
        EXPECT_TRUE(has(first) || has(second)) << first << " and " << second;
    EXPECT_EQ(drawn.rectCount(), 2);

    const QRegion swapped = Change("ABCD", "ACBD");
    EXPECT_TRUE(swapped == Places("B") || swapped == Places("C"));
}

TEST(ShownElementsTest, ManyScatteredChangesBecomeOneRectangle)
{
    std::string before;
    std::string after;
    for (char name = 'A'; name < 'A' + 40; ++name) {
        before += name;
        after += char(name + 60);
    }
    const QRegion drawn = Change(before, after);
    EXPECT_EQ(drawn.rectCount(), 1);
    EXPECT_TRUE(drawn.contains(Places(before).boundingRect()));
    EXPECT_TRUE(drawn.contains(Places(after).boundingRect()));
}
