// The cost of one message through a control's window-procedure chain with 0,
// 1 and 5 hooks that pass it on: nanoseconds per Perform, the median of
// several runs of a million messages each. The control has no window, so the
// figure is the chain's and the control's own dispatch, not the platform's.
//   wine classlib_window_proc_bench.exe [runs]
#include "bench/MedianTiming.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/window/TGraphicControl.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int MessagesPerRun = 1000000;
constexpr UINT ProbeMessage = WM_APP + 100;

double MedianNanosecondsPerMessage(cl::TControl& control, int runs) {
    return bench::MedianPerOperation<std::nano>(runs, MessagesPerRun, [&control] {
        for (int i = 0; i < MessagesPerRun; ++i) control.Perform(ProbeMessage, static_cast<WPARAM>(i), 0);
    });
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    cl::TApplication app;
    auto& control = *new cl::TGraphicControl(&app); // owned by the application
    long long seen = 0; // keeps the hooks' work from being optimised away
    std::printf("window-procedure chain, %d messages per run, median of %d\n", MessagesPerRun, runs);
    int installed = 0;
    for (int hooks : {0, 1, 5}) {
        for (; installed < hooks; ++installed) {
            control.InstallWindowProcHook([&seen](cl::TMessage& m, const cl::TWndMethod& next) {
                seen += static_cast<long long>(m.WParam & 1);
                next(m);
            });
        }
        std::printf("%d hooks: %.1f ns per message\n", hooks, MedianNanosecondsPerMessage(control, runs));
    }
    return seen < 0 ? 1 : 0;
}
