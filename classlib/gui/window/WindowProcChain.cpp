#include "classlib/gui/window/WindowProcChain.h"

#include <algorithm>

namespace cl {

WindowProcChain::Token WindowProcChain::Install(WindowProcHook hook) {
    const Token token = nextToken_++;
    hooks_.push_back(Entry{token, std::make_shared<WindowProcHook>(std::move(hook))});
    return token;
}

void WindowProcChain::Remove(Token token) noexcept {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [&](const Entry& e) { return e.token == token; }),
                 hooks_.end());
}

void WindowProcChain::Call(TMessage& message, const TWndMethod& base) const {
    if (hooks_.empty()) {
        base(message);
        return;
    }
    // A snapshot keeps the walk valid when a hook installs or removes hooks.
    const std::vector<Entry> snapshot = hooks_;
    CallFrom(snapshot, snapshot.size(), message, base);
}

void WindowProcChain::CallFrom(const std::vector<Entry>& hooks, size_t index, TMessage& message,
                               const TWndMethod& base) {
    if (index == 0) {
        base(message);
        return;
    }
    const TWndMethod next = [&hooks, index, &base](TMessage& m) { CallFrom(hooks, index - 1, m, base); };
    (*hooks[index - 1].hook)(message, next);
}

} // namespace cl
