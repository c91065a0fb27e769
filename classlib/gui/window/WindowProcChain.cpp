#include "classlib/gui/window/WindowProcChain.h"

#include "classlib/core/components/CallOut.h"

namespace cl {

void WindowProcChain::Call(TMessage& message, const TWndMethod& base) const {
    if (hooks_.Empty()) {
        base(message);
        return;
    }
    const Walk walk(hooks_);
    const Frame frame{walk, base};
    CallBelow(frame, walk.Top(), message);
}

void WindowProcChain::CallBelow(const Frame& frame, std::size_t position, TMessage& message) {
    WindowProcHook* hook = frame.walk.Below(position);
    if (!hook) {
        frame.base(message);
        return;
    }
    // Two words fit the callable's own storage: passing a message on
    // allocates nothing.
    CallOutKept(*hook, message, TWndMethod([&frame, position](TMessage& m) { CallBelow(frame, position, m); }));
}

} // namespace cl
