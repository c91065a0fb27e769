// Runs a clean-up when the scope ends, however it ends: the one replacement for
// catch-everything, clean up, rethrow blocks. Dismiss() keeps the clean-up from
// running, for roll-backs that only a failure needs.
#pragma once

#include <exception>
#include <utility>

namespace cl {

template <class Cleanup>
class ScopeGuard {
public:
    explicit ScopeGuard(Cleanup cleanup) : cleanup_(std::move(cleanup)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    // A clean-up that raises on the normal way out raises to the caller. While
    // an exception unwinds, a second one would end the program, so the
    // clean-up's own failure is dropped and the first failure is the one reported.
    ~ScopeGuard() noexcept(false) {
        if (!active_) return;
        if (std::uncaught_exceptions() > exceptionsAtStart_) {
            try {
                cleanup_();
            } catch (...) {}
            return;
        }
        cleanup_();
    }

    void Dismiss() noexcept { active_ = false; }

private:
    Cleanup cleanup_;
    int exceptionsAtStart_ = std::uncaught_exceptions();
    bool active_ = true;
};

// const auto endUpdate = MakeScopeGuard([&] { list.EndUpdate(); });
template <class Cleanup>
[[nodiscard]] ScopeGuard<Cleanup> MakeScopeGuard(Cleanup cleanup) {
    return ScopeGuard<Cleanup>(std::move(cleanup));
}

} // namespace cl
