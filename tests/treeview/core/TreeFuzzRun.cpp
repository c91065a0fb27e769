// The random driver of the tree's tests over many seeds, as a command: random
// operations with random handler actions on every event, the invariants
// checked after each step. Each seed ends whole (every step done), refused
// (some steps refused by the tree) or broken; a seed that runs past its time
// is a hang and ends the run. Built with the sanitizers in the native Debug
// build, so a freed node read stops the run with its report.
//   bench/treeview/tree-fuzz.sh [SEEDS [STEPS [FIRST_SEED]]]   (default 300 80 1)
#include "tests/treeview/core/TreeFuzz.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

// Ends the process when one seed takes longer than any seed should: the
// watch sleeps until a seed starts or the run ends, with the deadline of the
// seed under way.
class HangWatch {
public:
    HangWatch()
        : thread_([this] {
              std::unique_lock lock(mutex_);
              while (!done_) {
                  const std::uint64_t seen = progress_;
                  const bool moved =
                      changed_.wait_for(lock, std::chrono::seconds(60), [&] { return done_ || progress_ != seen; });
                  if (!moved) {
                      std::printf("hang: seed %u ran for more than 60 s\n", seed_);
                      std::fflush(stdout);
                      std::_Exit(3);
                  }
              }
          }) {}
    ~HangWatch() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        changed_.notify_one();
        thread_.join();
    }
    HangWatch(const HangWatch&) = delete;
    HangWatch& operator=(const HangWatch&) = delete;

    void Starting(std::uint32_t seed) {
        {
            const std::lock_guard lock(mutex_);
            seed_ = seed;
            ++progress_;
        }
        changed_.notify_one();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::uint64_t progress_ = 0;
    std::uint32_t seed_ = 0;
    bool done_ = false;
    std::thread thread_;
};

} // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 300;
    const int steps = argc > 2 ? std::atoi(argv[2]) : 80;
    const auto first = static_cast<std::uint32_t>(argc > 3 ? std::atoi(argv[3]) : 1);
    int whole = 0;
    int refused = 0;
    int broken = 0;
    {
        HangWatch watch;
        for (std::uint32_t seed = first; seed < first + static_cast<std::uint32_t>(seeds); ++seed) {
            watch.Starting(seed);
            const tree_fuzz::SeedResult result = tree_fuzz::RunSeed(seed, steps);
            if (!result.broken.empty()) {
                ++broken;
                std::printf("seed %u broken at %s\n", seed, result.broken.c_str());
            } else if (result.refusals > 0) {
                ++refused;
            } else {
                ++whole;
            }
        }
    }
    std::printf("%d seeds x %d steps: %d whole, %d refused, %d broken\n", seeds, steps, whole, refused, broken);
    return broken == 0 ? 0 : 1;
}
