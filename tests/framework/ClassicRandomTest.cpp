/*
 * Pins the number sequence of ClassicRandom for known seeds, its range of 0 to maxValue, and the
 * generator that Process() shares.
 */
#include "framework/ClassicRandom.h"

#include <gtest/gtest.h>

TEST(ClassicRandom, FollowsTheClassicSequence)
{
    // The first values of the classic generator after a seed of 1, and of 0.
    ClassicRandom random;
    const int afterSeedOne[] = {41, 18467, 6334, 26500, 19169};
    for (int expected : afterSeedOne)
        EXPECT_EQ(random.Next(), expected);

    random.Seed(0);
    EXPECT_EQ(random.Next(), 38);
    EXPECT_EQ(random.Next(), 7719);
}

TEST(ClassicRandom, StaysInRange)
{
    ClassicRandom random(12345);
    for (int i = 0; i < 100000; ++i) {
        const int value = random.Next();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, ClassicRandom::maxValue);
    }
}

TEST(ClassicRandom, ProcessSequenceIsSharedAndSeedable)
{
    // Seeded first, because other code in the process may already have drawn from the shared
    // generator.
    ClassicRandom::Process().Seed(1);
    EXPECT_EQ(ClassicRandom::Process().Next(), 41);
    EXPECT_EQ(ClassicRandom::Process().Next(), 18467);
}
