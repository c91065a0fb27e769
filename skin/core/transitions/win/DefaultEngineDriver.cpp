#include "skin/core/transitions/TransitionEngine.h"

#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/window/services/TTimer.h"

#include <windows.h>

namespace skincore {
namespace {

// The engine's window timer; waiting callers run the message loop, which
// delivers the ticks along with every other message.
class TimerDriver : public TseEngineDriver {
public:
    TimerDriver() {
        timer_.SetEnabled(false);
        timer_.SetInterval(EngineTickMs);
        timer_.SetOnTimer([](cl::TObject*) { DoMultiTimer(); });
    }

    void SetTimerEnabled(bool enabled) override { timer_.SetEnabled(enabled); }
    // One round of the play's wait, which holds frees back for its whole length
    // (ExecuteAnimation).
    void Pump() override {
        if (cl::Application) {
            cl::Application->HandleMessage();
            return;
        }
        MSG message;
        if (::GetMessageW(&message, nullptr, 0, 0) > 0) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }

private:
    cl::TTimer timer_;
};

} // namespace

std::unique_ptr<TseEngineDriver> CreateDefaultEngineDriver() {
    return std::make_unique<TimerDriver>();
}

} // namespace skincore
