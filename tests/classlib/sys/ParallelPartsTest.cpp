#include "classlib/sys/ParallelParts.h"

#include "classlib/sys/Platform.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sched.h>
#endif

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Binds the process (on Linux the calling thread, which is what the count
// looks at) to one core for its lifetime, and gives the old binding back.
class OneCore {
public:
    OneCore();
    ~OneCore();
    OneCore(const OneCore&) = delete;
    OneCore& operator=(const OneCore&) = delete;
    bool Bound() const { return bound_; }

private:
    bool bound_ = false;
#ifdef _WIN32
    DWORD_PTR old_ = 0;
#else
    cpu_set_t old_{};
#endif
};

#ifdef _WIN32
OneCore::OneCore() {
    DWORD_PTR system = 0;
    bound_ = GetProcessAffinityMask(GetCurrentProcess(), &old_, &system) && old_ != 0 &&
             SetProcessAffinityMask(GetCurrentProcess(), old_ & (~old_ + 1));
}

OneCore::~OneCore() {
    if (bound_) SetProcessAffinityMask(GetCurrentProcess(), old_);
}
#else
OneCore::OneCore() {
    if (sched_getaffinity(0, sizeof old_, &old_) != 0) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int core = 0; core < CPU_SETSIZE; ++core)
        if (CPU_ISSET(core, &old_)) {
            CPU_SET(core, &one);
            break;
        }
    bound_ = sched_setaffinity(0, sizeof one, &one) == 0;
}

OneCore::~OneCore() {
    if (bound_) sched_setaffinity(0, sizeof old_, &old_);
}
#endif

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
            ranges[part] = {begin, end};
            for (std::size_t i = begin; i < end; ++i) ++visits[i];
        });
        for (int visit : visits) EXPECT_EQ(visit, 1) << split.count << '/' << split.parts;
        std::size_t next = 0;
        for (const auto& [begin, end] : ranges) {
            EXPECT_EQ(begin, next);
            EXPECT_LE(end - begin, split.count / split.parts + 1);
            next = end;
        }
        EXPECT_EQ(next, split.count);
    }
}

TEST(ParallelParts, PartsRunAtOnce) {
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
                                    if (part == 2) throw std::runtime_error("part 2");
                                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                    ++ended;
                                }),
                 std::runtime_error);
    EXPECT_EQ(ended, 3);
}

TEST(ParallelParts, SmallCountsStayOnOneThread) {
    EXPECT_EQ(cl::PartsFor(0, 1000), 1u);
    EXPECT_EQ(cl::PartsFor(999, 1000), 1u);
    EXPECT_LE(cl::PartsFor(1'000'000, 1000), cl::UsableCores());
    EXPECT_GE(cl::PartsFor(1'000'000, 1000), 1u);
}

TEST(ParallelParts, AProcessBoundToOneCoreMakesOnePart) {
    const std::size_t before = cl::UsableCores();
    {
        OneCore bound;
        ASSERT_TRUE(bound.Bound());
        EXPECT_EQ(cl::UsableCores(), 1u);
        EXPECT_EQ(cl::PartsFor(1'000'000, 1), 1u);
    }
    EXPECT_EQ(cl::UsableCores(), before);
}
