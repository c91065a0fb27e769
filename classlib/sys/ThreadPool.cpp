#include "classlib/sys/ThreadPool.h"

#include "classlib/core/ScopeGuard.h"

#include <mutex>
#include <thread>
#include <utility>

namespace cl {

struct ThreadPool::Worker {
    ConditionVariable wake;
    bool given = false;
    std::function<void()> job;
    std::shared_ptr<Work> work;
};

void ThreadPool::Work::Wait() {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return done_; });
}

std::exception_ptr ThreadPool::Work::Failure() {
    std::lock_guard lock(mutex_);
    return failure_;
}

void ThreadPool::Work::Finish(std::exception_ptr failure) {
    {
        std::lock_guard lock(mutex_);
        done_ = true;
        failure_ = std::move(failure);
    }
    finished_.notify_all();
}

namespace {

void StartDetachedThread(std::function<void()> body) {
    std::thread(std::move(body)).detach();
}

} // namespace

ThreadPool& ThreadPool::Shared() {
    // Never destroyed: idle threads may still wait on it as the process ends.
    static ThreadPool* const pool = new ThreadPool(StartDetachedThread);
    return *pool;
}

ThreadPool::ThreadPool(ThreadStarter startThread, std::pmr::memory_resource* memory)
    : startThread_(std::move(startThread)), workers_(memory), idle_(memory) {}

std::shared_ptr<ThreadPool::Work> ThreadPool::Start(std::function<void()> job) {
    auto work = std::make_shared<Work>();
    Worker& worker = IdleOrNewWorker();
    {
        std::lock_guard lock(mutex_);
        worker.job = std::move(job);
        worker.work = work;
        worker.given = true;
    }
    worker.wake.notify_one();
    return work;
}

std::size_t ThreadPool::Threads() {
    std::lock_guard lock(mutex_);
    return workers_.size();
}

ThreadPool::Worker& ThreadPool::IdleOrNewWorker() {
    {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            Worker* worker = idle_.back();
            idle_.pop_back();
            return *worker;
        }
    }
    return NewWorker();
}

// A thread started before its worker is stored would serve freed memory when
// the store fails; and the room kept among the idle ones means the thread
// never has to ask for memory to go idle.
ThreadPool::Worker& ThreadPool::NewWorker() {
    Worker* worker;
    {
        std::lock_guard lock(mutex_);
        idle_.reserve(workers_.size() + 1);
        workers_.push_back(std::make_unique<Worker>());
        worker = workers_.back().get();
    }
    auto forget = MakeScopeGuard([this, worker] { Forget(*worker); });
    startThread_([this, worker] { Serve(*worker); });
    forget.Dismiss();
    return *worker;
}

void ThreadPool::Forget(const Worker& worker) {
    std::lock_guard lock(mutex_);
    std::erase_if(workers_, [&](const std::unique_ptr<Worker>& stored) { return stored.get() == &worker; });
}

void ThreadPool::Serve(Worker& worker) {
    for (;;) {
        std::function<void()> job;
        std::shared_ptr<Work> work;
        {
            std::unique_lock lock(mutex_);
            worker.wake.wait(lock, [&] { return worker.given; });
            worker.given = false;
            job = std::move(worker.job);
            work = std::move(worker.work);
        }
        std::exception_ptr failure;
        try {
            job();
        } catch (...) {
            failure = std::current_exception();
        }
        // What the job holds goes before the work is told finished, and the
        // thread is idle before then, so that work started after a Wait finds it.
        job = nullptr;
        {
            std::lock_guard lock(mutex_);
            idle_.push_back(&worker);
        }
        work->Finish(std::move(failure));
    }
}

} // namespace cl
