/*
 * Notes input messages as a thread takes them from its queue, through one WH_GETMESSAGE hook
 * shared by the living records. The first record installs the hook and the last one to go removes
 * it. The hook procedure offers each removed message to every record, which keeps the kinds it
 * knows and wakes waiting threads. A caller reads Count as a mark before causing input, then asks
 * for a match from that mark on. The list's lock is taken before a record's own lock, and that
 * order must stay.
 */
#include "tests/support/gui/TakenInput.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace testing_support {
namespace {

// The records alive, all of one thread, and the one hook that notes each
// message in every one: a step of the kit may keep its own record while a
// test's input driver keeps another.
std::mutex activeTakenRecordsGuard;
std::vector<TakenInput*> activeTakenRecords;
HHOOK activeTakenHook = nullptr;

// A double click's second press arrives as a DBLCLK message in place of a DOWN, so both count as a
// press.
std::optional<TakenInput::Kind> TakenKindOf(UINT msg) {
    switch (msg) {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        return TakenInput::Kind::Move;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        return TakenInput::Kind::LeftDown;
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP:
        return TakenInput::Kind::LeftUp;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        return TakenInput::Kind::KeyUp;
    case WM_MOUSEWHEEL:
        return TakenInput::Kind::Wheel;
    default:
        return std::nullopt;
    }
}

} // namespace

TakenInput::TakenInput() {
    const std::lock_guard lock(activeTakenRecordsGuard);
    if (activeTakenRecords.empty()) {
        activeTakenHook = ::SetWindowsHookExW(WH_GETMESSAGE, &TakenInput::NoteTaken, nullptr, ::GetCurrentThreadId());
        // Throwing before the record is listed leaves the list empty, so the next constructor
        // tries the hook again.
        if (!activeTakenHook) throw std::runtime_error("SetWindowsHookEx(WH_GETMESSAGE) failed");
    }
    activeTakenRecords.push_back(this);
}

TakenInput::~TakenInput() {
    const std::lock_guard lock(activeTakenRecordsGuard);
    std::erase(activeTakenRecords, this);
    if (!activeTakenRecords.empty()) return;
    ::UnhookWindowsHookEx(activeTakenHook);
    activeTakenHook = nullptr;
}

std::size_t TakenInput::Count() const {
    const std::lock_guard lock(guard_);
    return taken_.size();
}

bool TakenInput::TakenSince(std::size_t mark, Kind kind, cl::TPoint screen) const {
    const std::lock_guard lock(guard_);
    return TakenSinceLocked(mark, kind, screen);
}

bool TakenInput::AwaitTakenSince(std::size_t mark, Kind kind, cl::TPoint screen, int timeoutMs) const {
    std::unique_lock lock(guard_);
    // The wait gives up guard_ while it sleeps, so Note can append. The condition is tested before
    // sleeping, so input taken already returns at once.
    return noted_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [&] { return TakenSinceLocked(mark, kind, screen); });
}

bool TakenInput::TakenSinceLocked(std::size_t mark, Kind kind, cl::TPoint screen) const {
    // Keeps the start of the search in range. With five entries, mark 3 looks at entries 3 and 4,
    // and mark 5 finds nothing.
    if (mark >= taken_.size()) return false;
    return std::any_of(taken_.begin() + std::ptrdiff_t(mark), taken_.end(),
                       [&](const Taken& t) { return t.kind == kind && t.at.x == screen.X && t.at.y == screen.Y; });
}

bool TakenInput::KeyUpTakenSince(std::size_t mark, WORD virtualKey) const {
    // Matches the form Note stores for a key release: the code in x and 0 in y.
    return TakenSince(mark, Kind::KeyUp, {virtualKey, 0});
}

LRESULT CALLBACK TakenInput::NoteTaken(int code, WPARAM wParam, LPARAM lParam) noexcept {
    // A peek that leaves the message queued also reaches the hook; counting it would note the
    // message before it is taken, and again afterwards.
    if (code == HC_ACTION && wParam == PM_REMOVE && lParam) {
        const std::lock_guard lock(activeTakenRecordsGuard);
        // The lock is held over the loop so that no record can finish its destructor while it is
        // being noted in.
        for (TakenInput* record : activeTakenRecords) record->Note(*reinterpret_cast<const MSG*>(lParam));
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

void TakenInput::Note(const MSG& msg) noexcept {
    const auto kind = TakenKindOf(msg.message);
    if (!kind) return;
    try {
        const std::lock_guard lock(guard_);
        // The message's own pt is in screen coordinates, so client and non-client messages compare
        // alike.
        taken_.push_back({*kind, *kind == Kind::KeyUp ? POINT{static_cast<LONG>(msg.wParam), 0} : msg.pt});
    } catch (...) {
        // A record that cannot grow misses the message; the step waiting for it
        // then fails in its own time.
    }
    noted_.notify_all();
}

} // namespace testing_support
