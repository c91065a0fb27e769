/*
 * Narrows the process to one core, expects one usable core and one part, then restores the mask
 * and the count.
 */
#include "classlib/sys/ParallelParts.h"
#include "classlib/sys/Platform.h"

#include <gtest/gtest.h>

#include <windows.h>

TEST(UsableCores, AProcessBoundToOneCoreMakesOnePart) {
    DWORD_PTR old = 0;
    DWORD_PTR system = 0;
    ASSERT_TRUE(GetProcessAffinityMask(GetCurrentProcess(), &old, &system));
    const std::size_t before = cl::UsableCores();
    // Keeps only the lowest set bit, a core already allowed: 1100 gives 0100.
    ASSERT_TRUE(SetProcessAffinityMask(GetCurrentProcess(), old & (~old + 1)));
    const std::size_t bound = cl::UsableCores();
    const std::size_t parts = cl::PartsFor(1'000'000, 1);
    SetProcessAffinityMask(GetCurrentProcess(), old);
    EXPECT_EQ(bound, 1u);
    EXPECT_EQ(parts, 1u);
    EXPECT_EQ(cl::UsableCores(), before);
}
