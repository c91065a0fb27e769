// The platform's tick and pump with a bound: a play still running after the
// bound is stopped and the bound told, so that a wait which would never end
// (its timer starved, a pump that blocks) fails its test instead of hanging it.
// A thread timer wakes a pump that would block with nothing to hand on.
#pragma once

#include "skin/core/transitions/TransitionEngine.h"

#include <windows.h>

#include <memory>
#include <utility>

namespace skin_core_test {

class BoundedEngineDriver : public skincore::TseEngineDriver {
public:
    explicit BoundedEngineDriver(int boundMs)
        : inner_(skincore::CreateDefaultEngineDriver()), bound_(boundMs), start_(::GetTickCount64()),
          wake_(::SetTimer(nullptr, 0, 200, nullptr)) {}
    ~BoundedEngineDriver() override {
        if (wake_ != 0) ::KillTimer(nullptr, wake_);
    }
    BoundedEngineDriver(const BoundedEngineDriver&) = delete;
    BoundedEngineDriver& operator=(const BoundedEngineDriver&) = delete;

    // Whether a play ran past the bound.
    bool Expired() const noexcept { return expired_; }

    void SetTimerEnabled(bool enabled) override { inner_->SetTimerEnabled(enabled); }
    void Pump() override {
        if (::GetTickCount64() - start_ > static_cast<ULONGLONG>(bound_)) {
            expired_ = true;
            for (int slot = 0; slot < skincore::AnimationSlotCount; ++slot) skincore::StopAnimation(slot, false);
            return;
        }
        inner_->Pump();
    }

private:
    std::unique_ptr<skincore::TseEngineDriver> inner_;
    int bound_;
    ULONGLONG start_;
    UINT_PTR wake_;
    bool expired_ = false;
};

// Puts a bounded driver in place for its life and the previous one back after.
class ScopedBoundedEngine {
public:
    explicit ScopedBoundedEngine(int boundMs = 15000) {
        auto driver = std::make_unique<BoundedEngineDriver>(boundMs);
        driver_ = driver.get();
        previous_ = skincore::SetEngineDriver(std::move(driver));
    }
    ~ScopedBoundedEngine() { skincore::SetEngineDriver(std::move(previous_)); }
    ScopedBoundedEngine(const ScopedBoundedEngine&) = delete;
    ScopedBoundedEngine& operator=(const ScopedBoundedEngine&) = delete;

    bool Expired() const noexcept { return driver_->Expired(); }

private:
    BoundedEngineDriver* driver_; // owned by the engine while in place
    std::unique_ptr<skincore::TseEngineDriver> previous_;
};

} // namespace skin_core_test
