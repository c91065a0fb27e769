// Threads kept for the life of the process to run the work handed to them, so
// that work split across threads several times a second does not start and
// end threads each time: ten threads started and joined take 28 ms under
// Wine, 2 ms natively. Every piece of work gets a thread of its own at once,
// an idle one or a new one, never a queue, so pieces may wait for each other.
#pragma once

#include "classlib/sys/Mutex.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <memory_resource>
#include <vector>

namespace cl {

class ThreadPool {
public:
    // A piece of work started on the pool.
    class Work {
    public:
        // Waits until the work has returned; its thread is idle again by then.
        void Wait();
        // What the work raised, once it has returned; nullptr when nothing.
        std::exception_ptr Failure();

    private:
        friend class ThreadPool;
        void Finish(std::exception_ptr failure);

        Mutex mutex_;
        ConditionVariable finished_;
        bool done_ = false;
        std::exception_ptr failure_;
    };

    // Starts body on a new thread that runs on by itself; raises
    // std::system_error when no thread can be started.
    using ThreadStarter = std::function<void(std::function<void()> body)>;

    // The process's pool, made on first use and never destroyed: its idle
    // threads wait for work until the process ends.
    static ThreadPool& Shared();

    // A pool of its own that starts its threads through startThread and keeps
    // its list of them in memory: for tests, which make the one or the other
    // fail. Its threads wait for work until the process ends, so a pool that
    // has made one is never destroyed.
    explicit ThreadPool(ThreadStarter startThread,
                        std::pmr::memory_resource* memory = std::pmr::get_default_resource());

    // Runs job on an idle thread of the pool, or on a new one; raises
    // std::system_error when no thread can be had.
    [[nodiscard]] std::shared_ptr<Work> Start(std::function<void()> job);

    // The threads the pool has made, busy or idle.
    std::size_t Threads();

    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

private:
    struct Worker;

    Worker& IdleOrNewWorker();
    // A worker stored with room for it among the idle ones, and then its
    // thread started: a failure of either leaves no thread and no worker.
    Worker& NewWorker();
    void Forget(const Worker& worker);
    void Serve(Worker& worker);

    const ThreadStarter startThread_;
    Mutex mutex_;
    std::pmr::vector<std::unique_ptr<Worker>> workers_;
    std::pmr::vector<Worker*> idle_;
};

} // namespace cl
