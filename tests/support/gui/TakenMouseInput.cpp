/*
 * Notes the mouse moves and left button changes a thread takes from its queue, for a single record
 * at a time. The constructor claims the global slot and hooks its own thread; the hook procedure
 * finds the record through that slot and has it append under its lock. Queries take the same lock
 * and search from a mark read earlier with Count.
 */
#include "tests/support/gui/TakenMouseInput.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace testing_support {
namespace {

// A hook procedure gets no user data, so this pointer is its way to the record.
std::atomic<TakenMouseInput*> activeTakenRecord{nullptr};

std::optional<TakenMouseInput::Kind> TakenKindOf(UINT msg) {
    switch (msg) {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        return TakenMouseInput::Kind::Move;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        return TakenMouseInput::Kind::LeftDown;
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP:
        return TakenMouseInput::Kind::LeftUp;
    default:
        return std::nullopt;
    }
}

} // namespace

TakenMouseInput::TakenMouseInput() {
    TakenMouseInput* none = nullptr;
    // Claims the slot in one atomic step, so a second record throws without disturbing the first.
    if (!activeTakenRecord.compare_exchange_strong(none, this))
        throw std::logic_error("a record of taken mouse input exists already");
    hook_ = ::SetWindowsHookExW(WH_GETMESSAGE, &TakenMouseInput::NoteTaken, nullptr, ::GetCurrentThreadId());
    if (!hook_) {
        // The destructor does not run when a constructor throws, so the slot must be given back
        // here or no later record could be made.
        activeTakenRecord = nullptr;
        throw std::runtime_error("SetWindowsHookEx(WH_GETMESSAGE) failed");
    }
}

TakenMouseInput::~TakenMouseInput() {
    ::UnhookWindowsHookEx(hook_);
    // Cleared only after the hook is removed, so a new record cannot claim the slot while this
    // one's hook is still installed.
    activeTakenRecord = nullptr;
}

std::size_t TakenMouseInput::Count() const {
    const std::lock_guard lock(guard_);
    return taken_.size();
}

bool TakenMouseInput::TakenSince(std::size_t mark, Kind kind, cl::TPoint screen) const {
    const std::lock_guard lock(guard_);
    // A mark equal to the count means nothing was taken since.
    if (mark >= taken_.size()) return false;
    return std::any_of(taken_.begin() + std::ptrdiff_t(mark), taken_.end(),
                       [&](const Taken& t) { return t.kind == kind && t.at.x == screen.X && t.at.y == screen.Y; });
}

LRESULT CALLBACK TakenMouseInput::NoteTaken(int code, WPARAM wParam, LPARAM lParam) noexcept {
    // Only messages leaving the queue count; one merely peeked at would otherwise be noted twice.
    if (code == HC_ACTION && wParam == PM_REMOVE && lParam)
        if (TakenMouseInput* record = activeTakenRecord.load()) record->Note(*reinterpret_cast<const MSG*>(lParam));
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

void TakenMouseInput::Note(const MSG& msg) noexcept {
    const auto kind = TakenKindOf(msg.message);
    if (!kind) return;
    try {
        const std::lock_guard lock(guard_);
        // Stores the screen position from the message, not the client coordinates in lParam, to
        // match the point TakenSince is given.
        taken_.push_back({*kind, msg.pt});
    } catch (...) {
        // A record that cannot grow misses the message; the step waiting for it
        // then fails in its own time.
    }
}

} // namespace testing_support
