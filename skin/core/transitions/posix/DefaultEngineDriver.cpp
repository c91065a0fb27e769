#include "skin/core/transitions/TransitionEngine.h"

namespace skincore {
namespace {

// Without a message loop a wait is the tick itself: each pump is one 20 ms
// step, which makes every run exact.
class SteppingDriver : public TseEngineDriver {
public:
    void SetTimerEnabled(bool) override {}
    void Pump() override { DoMultiTimer(); }
};

} // namespace

std::unique_ptr<TseEngineDriver> CreateDefaultEngineDriver() {
    return std::make_unique<SteppingDriver>();
}

} // namespace skincore
