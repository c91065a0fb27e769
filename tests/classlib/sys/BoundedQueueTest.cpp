#include "classlib/sys/BoundedQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Queue = cl::BoundedQueue<int>;

// Long enough for any machine, however loaded; a queue that never wakes its
// waiter fails the test here rather than hanging it.
constexpr auto kDeadline = std::chrono::seconds(30);

bool Eventually(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + kDeadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::yield();
    }
    return true;
}

// Threads that each make one call on a queue and tell what it gave. A thread
// still waiting at the deadline is let go, holding its queue alive (the calls
// share it), so that a queue that fails to wake a waiter fails the test
// rather than hanging it.
template <class Result>
class Callers {
public:
    Callers() = default;
    Callers(const Callers&) = delete;
    Callers& operator=(const Callers&) = delete;
    ~Callers() {
        for (std::thread& thread : threads_) thread.detach();
    }

    void Start(int count, std::function<Result()> call) {
        for (int i = 0; i < count; ++i)
            threads_.emplace_back([state = state_, call] {
                Result result = call();
                std::lock_guard lock(state->mutex);
                state->results.push_back(std::move(result));
                state->returned.notify_all();
            });
        started_ += count;
    }
    // What every call gave, once all have returned; nothing when one has not
    // returned by the deadline.
    std::optional<std::vector<Result>> Results() {
        std::unique_lock lock(state_->mutex);
        const auto all = [this] { return state_->results.size() == started_; };
        if (!state_->returned.wait_for(lock, kDeadline, all)) return std::nullopt;
        return state_->results;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable returned;
        std::vector<Result> results;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::vector<std::thread> threads_;
    std::size_t started_ = 0;
};

} // namespace

TEST(BoundedQueue, ItemsComeOutInTheOrderTheyWentInAndAFullQueueTakesNoMore) {
    Queue queue(3);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(queue.TryPush(i));
    EXPECT_FALSE(queue.TryPush(4)) << "full";
    EXPECT_EQ(queue.Pop(), 1);
    EXPECT_TRUE(queue.TryPush(4));
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(queue.Pop(), i);
}

// A producer never gets further ahead of its consumer than the queue holds:
// each push past a full queue waits for a pop to make room.
TEST(BoundedQueue, APushWaitsForRoomAsTheConsumerTakesItems) {
    constexpr int kItems = 2000;
    constexpr int kCapacity = 4;
    Queue queue(kCapacity);
    std::atomic<int> pushed{0};
    std::thread producer([&] {
        for (int i = 0; i < kItems; ++i) {
            queue.Push(i);
            ++pushed;
        }
    });
    bool inOrder = true;
    int mostAhead = 0;
    for (int popped = 1; popped <= kItems; ++popped) {
        inOrder = inOrder && queue.Pop() == popped - 1;
        mostAhead = std::max(mostAhead, pushed - popped);
        if (popped % 3 == 0) std::this_thread::yield();
    }
    producer.join();
    EXPECT_TRUE(inOrder);
    EXPECT_LE(mostAhead, kCapacity);
}

TEST(BoundedQueue, AClosedQueueGivesWhatItHoldsAndThenNothing) {
    Queue queue(4);
    queue.Push(1);
    queue.Push(2);
    queue.Close();
    EXPECT_FALSE(queue.Push(3));
    EXPECT_FALSE(queue.TryPush(3));
    EXPECT_EQ(queue.Pop(), 1);
    EXPECT_EQ(queue.Pop(), 2);
    EXPECT_EQ(queue.Pop(), std::nullopt);
    EXPECT_EQ(queue.Pop(), std::nullopt);
}

TEST(BoundedQueue, ClosingWakesTheTakersWaitingOnAnEmptyQueue) {
    const auto queue = std::make_shared<Queue>(2);
    Callers<std::optional<int>> takers;
    takers.Start(3, [queue] { return queue->Pop(); });
    ASSERT_TRUE(Eventually([&queue] { return queue->Waiting() == 3; }));
    queue->Close();
    const auto results = takers.Results();
    ASSERT_TRUE(results.has_value()) << "a taker was not woken";
    for (const std::optional<int>& result : *results) EXPECT_EQ(result, std::nullopt);
}

// A failure half-way through the work cancels the queue: what it holds is
// dropped, and every thread waiting on it, to give or to take, wakes with
// nothing, however many wait.
TEST(BoundedQueue, CancellingDropsTheItemsAndWakesEveryWaiter) {
    const auto full = std::make_shared<Queue>(2);
    full->Push(1);
    full->Push(2);
    Callers<bool> givers;
    givers.Start(4, [full] { return full->Push(3); });
    const auto empty = std::make_shared<Queue>(2);
    Callers<std::optional<int>> takers;
    takers.Start(4, [empty] { return empty->Pop(); });
    ASSERT_TRUE(Eventually([&] { return full->Waiting() == 4 && empty->Waiting() == 4; }));

    full->Cancel();
    empty->Cancel();
    const auto gave = givers.Results();
    ASSERT_TRUE(gave.has_value()) << "a giver was not woken";
    for (const bool result : *gave) EXPECT_FALSE(result);
    const auto took = takers.Results();
    ASSERT_TRUE(took.has_value()) << "a taker was not woken";
    for (const std::optional<int>& result : *took) EXPECT_EQ(result, std::nullopt);
    EXPECT_EQ(full->Pop(), std::nullopt) << "the items it held are dropped";
    EXPECT_FALSE(full->TryPush(4));
}
