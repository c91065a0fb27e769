#include "tests/support/gui/CaptionDragRelease.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/window/services/TTimer.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/WinTestSupport.h"

#include <windows.h>

#include <vector>

namespace testing_support {

namespace {

// Full-window drag for the life of the object, as the move loop then
// resizes and moves the form itself on each step; the user's setting after.
class FullWindowDrag {
public:
    FullWindowDrag() {
        SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &saved_, 0);
        SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, TRUE, nullptr, 0);
    }
    ~FullWindowDrag() { SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, saved_, nullptr, 0); }
    FullWindowDrag(const FullWindowDrag&) = delete;
    FullWindowDrag& operator=(const FullWindowDrag&) = delete;

private:
    BOOL saved_ = FALSE;
};

std::vector<InputDriver::ScreenStep> DragSteps(cl::TPoint grip) {
    std::vector<InputDriver::ScreenStep> steps{{"over the caption", grip, 0}, {"press", grip, MOUSEEVENTF_LEFTDOWN}};
    for (int i = 1; i <= 12; ++i) steps.push_back({"drag", {grip.X + 5 * i, grip.Y + 3 * i}, 0});
    steps.push_back({"release", {grip.X + 60, grip.Y + 36}, MOUSEEVENTF_LEFTUP});
    return steps;
}

} // namespace

CaptionDragRelease CaptionDragRelease::Play(cl::TCustomForm& form, cl::TPoint grip, int timeoutMs) {
    const FullWindowDrag fullDrag;
    const cl::Survival formAlive{&form};
    CaptionDragRelease result;
    bool inMoveLoop = false;
    cl::TTimer timer(nullptr);
    timer.SetInterval(10);
    timer.SetOnTimer([&](cl::TObject*) {
        if (!inMoveLoop || result.releasedInTheLoop) return;
        result.releasedInTheLoop = true;
        timer.SetEnabled(false);
        form.Release();
    });
    const auto hook = form.InstallWindowProcHook([&](cl::TMessage& m, const cl::TWndMethod& next) {
        if (m.Msg == WM_ENTERSIZEMOVE) {
            inMoveLoop = true;
            timer.SetEnabled(true);
        }
        if (m.Msg == WM_EXITSIZEMOVE) {
            inMoveLoop = false;
            result.aliveAtTheLoopsEnd = formAlive.Alive();
        }
        next(m);
    });
    // The driver watches a form that stays: the dragged one goes.
    wintest::FormPtr keeper{wintest::MakeShownForm(120, 80)};
    keeper->SetBounds(500, 400, 140, 100);
    keeper->Show();
    InputDriver driver(*keeper, timeoutMs);
    result.played = driver.PlayThroughModalLoop(DragSteps(grip));
    // The hook reads this frame: it goes with it when the form outlives the drive.
    if (formAlive) form.RemoveWindowProcHook(hook);
    return result;
}

} // namespace testing_support
