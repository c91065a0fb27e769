/*
 * Splits a range into contiguous parts, each ending where the next begins by the same formula, and
 * runs them on the shared pool and the calling thread.
 */
#include "classlib/sys/ParallelParts.h"

#include "classlib/sys/Platform.h"
#include "classlib/sys/ThreadPool.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

namespace cl {

std::size_t PartsFor(std::size_t count, std::size_t leastPerPart) {
    const std::size_t cores = UsableCores();
    const std::size_t bySize = leastPerPart == 0 ? count : count / leastPerPart;
    // With 8 cores, 2500 items and leastPerPart 1000, bySize is 2 and so is the result; a bySize
    // of 0 becomes 1.
    return std::max<std::size_t>(1, std::min(cores, bySize));
}

namespace {

// In this order the product cannot overflow for any count an array holds.
template <class Count>
Count Start(Count count, Count parts, Count part) {
    // 10 items in 3 parts give the bounds 0, 3, 6 and 10; the last is 9 + 1.
    return count / parts * part + count % parts * part / parts;
}

} // namespace

std::size_t PartStart(std::size_t count, std::size_t parts, std::size_t part) {
    return Start(count, parts, part);
}

std::int64_t PartStart(std::int64_t count, std::size_t parts, std::size_t part) {
    return Start(count, static_cast<std::int64_t>(parts), static_cast<std::int64_t>(part));
}

void RunInParts(std::size_t count, std::size_t parts,
                const std::function<void(std::size_t part, std::size_t begin, std::size_t end)>& work) {
    parts = std::max<std::size_t>(1, parts);
    // One slot per part, so the threads share none and need no lock.
    std::vector<std::exception_ptr> failures(parts);
    const auto runPart = [&](std::size_t part) {
        try {
            work(part, PartStart(count, parts, part), PartStart(count, parts, part + 1));
        } catch (...) {
            failures[part] = std::current_exception();
        }
    };
    std::vector<std::shared_ptr<ThreadPool::Work>> started;
    // Without this, push_back could throw after its part had started, and the handler would run
    // that part twice.
    started.reserve(parts - 1);
    for (std::size_t part = 1; part < parts; ++part) {
        try {
            started.push_back(ThreadPool::Shared().Start([&runPart, part] { runPart(part); }));
        } catch (...) {
            // No thread to be had: this one takes the part after its own.
            runPart(part);
        }
    }
    runPart(0);
    // The parts use runPart and failures on this stack, so all must end before the rethrow below,
    // which raises the lowest-numbered part's failure.
    for (const auto& part : started) part->Wait();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

} // namespace cl
