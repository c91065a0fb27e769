/*
 * Checks how a count of items is split into parts and how those parts run. The splitting tests
 * record the range handed to each part and demand that the ranges join end to end and differ
 * little in size. The running tests use atomic counters that the parts share, to show that parts
 * overlap in time and that a failure is passed on only once the others are done. The last test
 * narrows the thread to one core and expects the number of parts to follow.
 */
#include "classlib/sys/ParallelParts.h"

#include "classlib/sys/Platform.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sched.h>
#endif

#include <atomic>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// One case of the splitting test; in each case used, parts is at least 1 and, apart from the empty
// count, no larger than count.
struct Split {
    std::size_t count;
    std::size_t parts;
};

} // namespace

TEST(ParallelParts, EveryItemFallsInExactlyOneContiguousPart) {
    for (const Split split : {Split{0, 1}, Split{1, 1}, Split{7, 3}, Split{10, 4}, Split{100, 7}, Split{5, 5}}) {
        std::vector<int> visits(split.count);
        std::vector<std::pair<std::size_t, std::size_t>> ranges(split.parts);
        cl::RunInParts(split.count, split.parts, [&](std::size_t part, std::size_t begin, std::size_t end) {
            // Each part writes the slot of its own number, so the parts need no lock and the
            // ranges can be read in part order afterwards.
            ranges[part] = {begin, end};
            for (std::size_t i = begin; i < end; ++i) ++visits[i];
        });
        for (int visit : visits) EXPECT_EQ(visit, 1) << split.count << '/' << split.parts;
        std::size_t next = 0;
        for (const auto& [begin, end] : ranges) {
            EXPECT_EQ(begin, next);
            // The sizes are unsigned, so a range that ended before it began would wrap to a huge
            // value and fail here too. For 10 items in 4 parts the bound is 10 / 4 + 1 = 3.
            EXPECT_LE(end - begin, split.count / split.parts + 1);
            next = end;
        }
        EXPECT_EQ(next, split.count);
    }
}

// A file's bytes are counted in 64 bits whatever the width of a pointer: the
// shares of more than four thousand million bytes are contiguous and even.
TEST(ParallelParts, SharesOfA64BitCountAreContiguousAndEven) {
    // This is 21474836487, which cut to 32 bits would be 7. In 8 parts the shares are 2684354560
    // or one more, as 7 is left over; in 3 parts it divides evenly.
    const std::int64_t count = (std::int64_t{5} << 32) + 7;
    for (const std::size_t parts : {std::size_t{1}, std::size_t{3}, std::size_t{8}}) {
        SCOPED_TRACE(parts);
        EXPECT_EQ(cl::PartStart(count, parts, 0), 0);
        EXPECT_EQ(cl::PartStart(count, parts, parts), count);
        for (std::size_t part = 0; part < parts; ++part) {
            // A part ends where the next one starts, so with the first start at 0 and the last at
            // count the shares add up to the whole.
            const std::int64_t size = cl::PartStart(count, parts, part + 1) - cl::PartStart(count, parts, part);
            EXPECT_GE(size, count / static_cast<std::int64_t>(parts));
            EXPECT_LE(size, count / static_cast<std::int64_t>(parts) + 1);
        }
    }
}

TEST(ParallelParts, PartsRunAtOnce) {
    // hardware_concurrency may also return 0 when the number is not known, and the test is skipped
    // then as well.
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core";
    // Each part waits until both have started: on one thread this never ends.
    std::atomic<int> started{0};
    cl::RunInParts(2, 2, [&](std::size_t, std::size_t, std::size_t) {
        ++started;
        while (started < 2) std::this_thread::yield();
    });
    EXPECT_EQ(started, 2);
}

TEST(ParallelParts, AFailureInAPartReachesTheCallerAfterEveryPartEnded) {
    std::atomic<int> ended{0};
    EXPECT_THROW(cl::RunInParts(8, 4,
                                [&](std::size_t part, std::size_t, std::size_t) {
                                    // Part 2 raises at once while the other three still sleep.
                                    // Were the exception passed on without waiting for them, ended
                                    // would be below 3 at the check.
                                    if (part == 2) throw std::runtime_error("part 2");
                                    // Work that takes a while, not a wait: it
                                    // outlasts the part that fails.
                                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                    ++ended;
                                }),
                 std::runtime_error);
    EXPECT_EQ(ended, 3);
}

TEST(ParallelParts, SmallCountsStayOnOneThread) {
    EXPECT_EQ(cl::PartsFor(0, 1000), 1u);
    // One item short of 1000 still makes a single part; the million below would fill many, so
    // there the number of cores is the limit.
    EXPECT_EQ(cl::PartsFor(999, 1000), 1u);
    EXPECT_LE(cl::PartsFor(1'000'000, 1000), cl::UsableCores());
    EXPECT_GE(cl::PartsFor(1'000'000, 1000), 1u);
}

#ifndef _WIN32
// The Windows side of this test is in win/UsableCoresWinTest.cpp.
TEST(ParallelParts, AThreadBoundToOneCoreMakesOnePart) {
    cpu_set_t old;
    ASSERT_EQ(sched_getaffinity(0, sizeof old, &old), 0);
    const std::size_t before = cl::UsableCores();
    cpu_set_t one;
    CPU_ZERO(&one);
    // Takes the first core the thread is already allowed, since core 0 may lie outside its set and
    // binding to it would then fail.
    for (int core = 0; core < CPU_SETSIZE; ++core)
        if (CPU_ISSET(core, &old)) {
            CPU_SET(core, &one);
            break;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const std::size_t bound = cl::UsableCores();
    const std::size_t parts = cl::PartsFor(1'000'000, 1);
    // The binding belongs to the thread and would last into later tests, so it is undone before
    // the results are checked.
    sched_setaffinity(0, sizeof old, &old);
    EXPECT_EQ(bound, 1u);
    EXPECT_EQ(parts, 1u);
    EXPECT_EQ(cl::UsableCores(), before);
}
#endif
