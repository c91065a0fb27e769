/*
 * Reports a component that is deleted while an event still involves it. CheckFree asks ReleaseHold
 * for such an event and builds the text, and Report writes it to the debug output before passing
 * it to the listener, if one is set. Both are noexcept, so what building the text or the listener
 * throws is caught.
 */
#include "classlib/core/components/CallerError.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/core/components/ReleaseHold.h"
#include "classlib/core/components/TComponent.h"
#include "classlib/sys/Platform.h"

#include <utility>

namespace cl {

namespace {

CallerError::Listener& TheListener() {
    static CallerError::Listener listener;
    return listener;
}

} // namespace

void CallerError::CheckFree(const TComponent& component) noexcept {
    const char16_t* event = ReleaseHold::EventUnder(&component);
    if (event == nullptr) return;
    try {
        ustring message = u"Zyr: ";
        message.append(component.ClassName());
        if (!component.Name().empty()) message.append(u" \"").append(component.Name()).append(u"\"");
        message.append(u" was deleted inside ").append(event);
        message.append(u", which it raised or which works on it: a handler frees such an object with Release");
        Report(message);
    } catch (...) {
        // Building the message can itself throw, for instance when memory runs out, so a literal
        // is used here.
        DebugOutput(u"Zyr: a component was deleted inside an event that works on it; a handler frees it with Release");
    }
}

void CallerError::Report(const ustring& message) noexcept {
    DebugOutput(message);
    try {
        // The listener runs from a copy, so it may call SetListener itself.
        CallOutLast(TheListener(), message);
    } catch (...) {}
}

void CallerError::SetListener(Listener listener) {
    TheListener() = std::move(listener);
}

} // namespace cl
