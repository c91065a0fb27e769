/*
 * Holds the process's one GDI+ session in a function-local static record and counts the start-up
 * objects that share it. The first object, or an allocation that gets nothing, goes through Start;
 * the last object to be destroyed goes through Shutdown, after which a new object can start GDI+
 * again.
 */
#include "gdiplus/core/TGdiplusStartup.h"

#include "classlib/sys/Platform.h"

namespace gdip {

namespace {

struct StartupState {
    ULONG_PTR token = 0;
    ULONG_PTR hookToken = 0;
    gp::GdiplusStartupInput input;
    gp::GdiplusStartupOutput output;
    Status status = gp::Ok;
    bool started = false;
    int owners = 0;
};

StartupState& State() {
    static StartupState state;
    return state;
}

void* GdiplusAlloc(std::size_t size) {
    return gpflat::GdipAlloc(size);
}

// A failed start leaves started false, so Shutdown does nothing and the next start-up object tries
// again.
void Start() {
    StartupState& s = State();
    s.input = gp::GdiplusStartupInput();
    s.input.GdiplusVersion = 1;
    s.input.DebugEventCallback = nullptr;
    s.input.SuppressBackgroundThread = TRUE;
    s.input.SuppressExternalCodecs = FALSE;
    s.output = gp::GdiplusStartupOutput();
    s.status = gp::GdiplusStartup(&s.token, &s.input, &s.output);
    s.started = s.status == gp::Ok;
    if (s.started && !TGdiplusStartup::IsWindowsMajorAbove5() && s.output.NotificationHook)
        s.output.NotificationHook(&s.hookToken);
}

void Shutdown() {
    StartupState& s = State();
    if (!s.started) return;
    // The hook is undone while GDI+ still runs; its token stays zero when Start did not call the
    // hook.
    if (s.hookToken && s.output.NotificationUnhook) s.output.NotificationUnhook(s.hookToken);
    gp::GdiplusShutdown(s.token);
    s.token = 0;
    s.hookToken = 0;
    s.started = false;
}

} // namespace

TGdiplusStartup::TGdiplusStartup() {
    if (!State().started) Start();
    ++State().owners;
}

TGdiplusStartup::~TGdiplusStartup() {
    // A start made by Allocate adds no owner, so it ends with the last start-up object.
    if (--State().owners == 0) Shutdown();
}

bool TGdiplusStartup::Started() noexcept {
    return State().started;
}
Status TGdiplusStartup::StartupStatus() noexcept {
    return State().status;
}
ULONG_PTR TGdiplusStartup::Token() noexcept {
    return State().token;
}
ULONG_PTR TGdiplusStartup::HookToken() noexcept {
    return State().hookToken;
}

void* TGdiplusStartup::Allocate(std::size_t size, Allocator allocate) {
    if (!allocate) allocate = GdiplusAlloc;
    void* memory = allocate(size);
    if (!memory) {
        Start();
        memory = allocate(size);
    }
    return memory;
}

bool TGdiplusStartup::IsWindowsMajorAbove5() {
    return cl::PlatformVersion().Major > 5;
}

} // namespace gdip
