/*
 * Exercises the thread class through small subclasses, and the event, locked list, critical
 * section and clock that go with it. A subclass puts its work in Execute, the test calls Start,
 * and WaitFor or the destructor joins the thread before results are read. Events tell the test
 * that a thread has really begun, so it does not have to guess with a sleep.
 */
#include "classlib/sys/Thread.h"
#include "classlib/core/collections/LockedList.h"
#include "classlib/sys/Clock.h"
#include "classlib/sys/CriticalSection.h"
#include "classlib/sys/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

// Counts until told to stop; signals once it has counted, so a test that stops
// it right after the signal still sees work done.
class Counter : public cl::Thread {
public:
    // Stops the thread here and not in a base destructor: count and started are destroyed right
    // after this body, and Execute uses both.
    ~Counter() override { TerminateAndWait(); }
    std::atomic<int> count{0};
    cl::Event started;

protected:
    void Execute() override {
        ++count;
        started.SetEvent();
        while (!Terminated()) ++count;
    }
};

class Failing : public cl::Thread {
protected:
    // The exception leaves Execute on the new thread, where the test could not catch it directly.
    void Execute() override { throw std::runtime_error("boom"); }
};

TEST(Thread, CreatedSuspendedStartedTerminatedAndJoined) {
    Counter counter;
    EXPECT_FALSE(counter.Started());
    // This wait has to run out: a thread that is created but not started must not have reached
    // Execute.
    EXPECT_FALSE(counter.started.WaitFor(20));
    bool terminated = false;
    counter.OnTerminate = [&] { terminated = true; };
    counter.Start();
    EXPECT_TRUE(counter.started.WaitFor(5000));
    counter.Terminate();
    // terminated is a plain bool written by the callback, so it is read only after this wait.
    counter.WaitFor();
    EXPECT_TRUE(counter.Finished());
    EXPECT_TRUE(terminated);
    EXPECT_GT(counter.count.load(), 0);
}

TEST(Thread, DestructorStopsARunningThreadWithinABound) {
    // Shared with the destroying thread, which outlives a failed test.
    struct Shared {
        std::unique_ptr<Counter> counter = std::make_unique<Counter>();
        std::atomic<bool> ended{false};
        std::promise<void> destroyed;
    };
    // The destroying thread holds its own reference, so the state stays valid if the test gives up
    // and returns first.
    auto shared = std::make_shared<Shared>();
    // A raw pointer, because a shared one stored inside the counter would make Shared own itself
    // and never be freed.
    shared->counter->OnTerminate = [raw = shared.get()] { raw->ended = true; };
    shared->counter->Start();
    ASSERT_TRUE(shared->counter->started.WaitFor(5000));
    std::future<void> done = shared->destroyed.get_future();
    std::thread destroyer([shared] {
        shared->counter.reset();
        shared->destroyed.set_value();
    });
    // Waits on the future with a limit; joining straight away would hang the whole run if the
    // destructor never returned.
    if (done.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // FAIL returns from the test, and a std::thread destroyed while still joinable ends the
        // program.
        destroyer.detach();
        FAIL() << "destroying a running thread did not return within five seconds";
    }
    destroyer.join();
    EXPECT_TRUE(shared->ended);
}

TEST(Thread, AnExceptionInExecuteIsKept) {
    Failing thread;
    thread.Start();
    thread.WaitFor();
    ASSERT_TRUE(thread.FatalException());
    EXPECT_THROW(std::rethrow_exception(thread.FatalException()), std::runtime_error);
}

TEST(Event, AutoResetReleasesOneWait) {
    // This event starts out set: the first wait takes the signal and the second finds none.
    // Setting and then resetting it leaves nothing to take either.
    cl::Event event(true);
    EXPECT_TRUE(event.WaitFor(0));
    EXPECT_FALSE(event.WaitFor(0));
    event.SetEvent();
    event.ResetEvent();
    EXPECT_FALSE(event.WaitFor(0));
}

TEST(LockedList, WorkersAddUnderTheLock) {
    cl::LockedList<int> list;
    static int items[4000];
    class Adder : public cl::Thread {
    public:
        Adder(cl::LockedList<int>& l, int first) : list_(l), first_(first) {}
        ~Adder() override { TerminateAndWait(); }

    protected:
        void Execute() override {
            // The loop does not look at Terminated, so a stop requested by the destructor does not
            // cut it short. The four adders start at 0, 1000, 2000 and 3000 and so cover items 0
            // to 3999 once each.
            for (int i = 0; i < 1000; ++i) list_.Add(&items[first_ + i]);
        }

    private:
        cl::LockedList<int>& list_;
        int first_;
    };
    {
        // Leaving this block destroys the adders, which joins them before the list is counted.
        Adder a(list, 0), b(list, 1000), c(list, 2000), d(list, 3000);
        a.Start();
        b.Start();
        c.Start();
        d.Start();
    }
    EXPECT_EQ(list.Count(), 4000);
    auto access = list.LockList();
    EXPECT_TRUE(access->Contains(&items[3999]));
}

TEST(CriticalSection, IsReentrant) {
    cl::CriticalSection section;
    cl::CriticalSection::Lock outer(section);
    // The same thread locks a second time; getting past this line is the whole check.
    cl::CriticalSection::Lock inner(section);
    SUCCEED();
}

TEST(Clock, AFakeClockReplacesTheSystemClock) {
    cl::FakeClock fake(1000);
    cl::Clock::SetCurrent(&fake);
    EXPECT_EQ(cl::Clock::Current().TickCount(), 1000u);
    fake.Advance(250);
    EXPECT_EQ(cl::Clock::Current().TickCount(), 1250u);
    // Takes the fake out before it goes out of scope, as the current clock is shared by the whole
    // program.
    cl::Clock::SetCurrent(nullptr);
    const std::uint32_t a = cl::Clock::Current().TickCount();
    const std::uint32_t b = cl::Clock::Current().TickCount();
    // Unsigned subtraction stays right when the count wraps between the readings: from 0xFFFFFFFE
    // to 3 is 5.
    EXPECT_LE(b - a, 1000u);
}

} // namespace
