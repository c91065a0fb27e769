#include "classlib/gui/window/WindowProcChain.h"

namespace cl {

void WindowProcChain::Call(TMessage& message, const TWndMethod& base) const {
    if (hooks_.Empty()) {
        base(message);
        return;
    }
    const Walk walk(hooks_);
    CallBelow(walk, walk.Top(), message, base);
}

void WindowProcChain::CallBelow(const Walk& walk, std::size_t position, TMessage& message, const TWndMethod& base) {
    WindowProcHook* hook = walk.Below(position);
    if (!hook) {
        base(message);
        return;
    }
    (*hook)(message, [&walk, position, &base](TMessage& m) { CallBelow(walk, position, m, base); });
}

} // namespace cl
