#include "app/main/BusyWait.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/sys/ThreadPool.h"

#include <windows.h>

#include <exception>
#include <memory>
#include <system_error>

namespace zyr {

namespace {

// Paints what waits to be painted; taking a message first delivers those
// other threads sent.
void PaintPending() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) ::DispatchMessageW(&msg);
}

// Waits for done until deadline (INFINITE: for as long as it takes), painting
// meanwhile; answers whether done was signalled.
bool WaitPainting(HANDLE done, DWORD deadline) {
    for (;;) {
        const DWORD now = ::GetTickCount();
        const DWORD left = deadline == INFINITE ? INFINITE : (deadline - now < 0x80000000u ? deadline - now : 0);
        const DWORD woke = ::MsgWaitForMultipleObjects(1, &done, FALSE, left, QS_PAINT | QS_SENDMESSAGE);
        if (woke == WAIT_OBJECT_0) return true;
        if (woke != WAIT_OBJECT_0 + 1) return false;
        PaintPending();
    }
}

} // namespace

void WaitShowingBusy(const std::function<void()>& work, const std::function<void()>& showSign,
                     std::chrono::milliseconds signAfter) {
    const cl::UniqueKernelHandle done(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    std::shared_ptr<cl::ThreadPool::Work> running;
    std::exception_ptr failure;
    if (done) {
        try {
            running = cl::ThreadPool::Shared().Start([&] {
                try {
                    work();
                } catch (...) {
                    failure = std::current_exception();
                }
                ::SetEvent(done.Get());
            });
        } catch (const std::system_error&) {
            running.reset();
        }
    }
    if (!running) {
        work();
        return;
    }
    // The work uses what this thread holds: it ends before anything here goes.
    const cl::ScopeGuard joined([&] { running->Wait(); });
    if (!WaitPainting(done.Get(), ::GetTickCount() + static_cast<DWORD>(signAfter.count()))) {
        const cl::TCursor before = cl::Screen ? cl::Screen->Cursor() : cl::crDefault;
        const cl::ScopeGuard cursorBack([&] {
            if (cl::Screen) cl::Screen->SetCursor(before);
        });
        if (cl::Screen) cl::Screen->SetCursor(cl::crHourGlass);
        showSign();
        WaitPainting(done.Get(), INFINITE);
    }
    running->Wait();
    if (failure) std::rethrow_exception(failure);
}

} // namespace zyr
