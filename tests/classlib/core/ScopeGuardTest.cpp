/*
 * Checks when a scope guard's clean-up runs: at the end of its block, while an exception passes
 * through it, and not at all once it is dismissed. A clean-up that throws may surface its own
 * exception only if none is in flight.
 */
#include "classlib/core/ScopeGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ScopeGuardTest, CleansUpOnTheNormalWayOutAndWhenAnExceptionLeaves) {
    int cleanups = 0;
    {
        const auto guard = cl::MakeScopeGuard([&] { ++cleanups; });
    }
    EXPECT_EQ(cleanups, 1);
    EXPECT_THROW(
        {
            const auto guard = cl::MakeScopeGuard([&] { ++cleanups; });
            throw std::runtime_error("work failed");
        },
        std::runtime_error);
    EXPECT_EQ(cleanups, 2);
}

TEST(ScopeGuardTest, DismissedGuardDoesNothing) {
    bool rolledBack = false;
    {
        auto rollBack = cl::MakeScopeGuard([&] { rolledBack = true; });
        rollBack.Dismiss();
    }
    EXPECT_FALSE(rolledBack);
}

TEST(ScopeGuardTest, AFailingCleanUpRaisesOnlyWhenNothingElseIsUnwinding) {
    EXPECT_THROW({ const auto guard = cl::MakeScopeGuard([] { throw std::logic_error("clean-up failed"); }); },
                 std::logic_error);
    // The runtime_error is already unwinding when the clean-up throws, so the logic_error must
    // stay inside the guard; leaving the destructor it would end in std::terminate.
    try {
        const auto guard = cl::MakeScopeGuard([] { throw std::logic_error("clean-up failed"); });
        throw std::runtime_error("work failed");
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "work failed");
    }
}

} // namespace
