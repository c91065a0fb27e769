// Call-outs: running an event handler, and telling the code after it whether the
// objects it goes on to touch are still there. Every event of the class library,
// the plain controls, the skin library and the tree is raised through CallOut,
// CallOutLast or CallOutAnswer: event members are EventHandlers, which nothing
// else can run.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/core/components/ReleaseHold.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>

namespace cl {

// What a handler may do, during any event the libraries raise:
//  - Release the object that raised the event, that object's form, its owner or
//    its skinning component: the free runs once nothing on the stack works on
//    them (ReleaseHold.h), never inside the handler, a modal loop it opens or a
//    pump the libraries run meanwhile;
//  - delete outright any other object;
//  - hide, disable or re-parent the raiser or its container;
//  - change the skin or the language;
//  - open a modal form.
// Deleting outright the raiser, its form, owner or skinning component inside its
// event is the caller's error: the libraries name it (CallerError.h); the
// guards that survive it stay, but nothing promises more. After every call-out
// the library reads and writes nothing of what went, and what was hidden or
// disabled stops acting. What a library cannot take from a handler (a tree's
// nodes deleted inside the operation that fired the event, say) it refuses with
// an exception, leaving its state as it was, never by a crash, a hang or wrong
// counts.

class TComponent;

// The mark of an object whose call-outs may free it: a member whose token turns
// false when the object goes (or when End marks the start of its teardown).
// Copying an object gives the copy a mark of its own.
class LifeMark {
public:
    LifeMark() = default;
    LifeMark(const LifeMark&) noexcept {}
    LifeMark& operator=(const LifeMark&) noexcept { return *this; }
    ~LifeMark() { End(); }

    // The token a Survival holds; made on first use.
    std::shared_ptr<const bool> Token() const;
    // Marks the object as going: every Survival watching it reads it as gone.
    void End() noexcept;
    bool Ended() const noexcept { return token_ != nullptr && !*token_; }

private:
    mutable std::shared_ptr<bool> token_;
};

// Watches a few objects across a call-out: Alive() while none of them has begun to
// go. Null entries are allowed and watch nothing, so a caller may name a form or a
// skinning component that is not there.
class Survival {
public:
    static constexpr std::size_t kMaxWatched = 4;

    Survival() = default;
    Survival(std::initializer_list<const TComponent*> components);
    Survival(std::initializer_list<const LifeMark*> marks);
    Survival(std::initializer_list<const TComponent*> components, std::initializer_list<const LifeMark*> marks);

    // Adds one more object to watch (beyond kMaxWatched the call is refused by an assertion).
    void Watch(const TComponent* component);
    void Watch(const LifeMark* mark);

    bool Alive() const noexcept;
    explicit operator bool() const noexcept { return Alive(); }

    // The components watched, for the hold of a call-out (null where a plain
    // object's mark is watched).
    const TComponent* const* Components() const noexcept { return components_.data(); }
    std::size_t ComponentCount() const noexcept { return count_; }

private:
    void Add(std::shared_ptr<const bool> token, const TComponent* component);

    std::array<std::shared_ptr<const bool>, kMaxWatched> tokens_{};
    std::array<const TComponent*, kMaxWatched> components_{};
    std::size_t count_ = 0;
};

// The one class that runs a handler (EventHandler.h): for the length of the
// call it holds what the caller watches (ReleaseHold.h), so that a Release the
// handler asks for waits until the caller is done with those objects, and
// names the event, so that an outright free of them is named as the caller's
// error. The handler runs from a copy: freeing the object that holds the
// event member leaves the running handler whole.
class CallOutCore {
public:
    template <class Event, class... Args>
    requires IsEventHandler<Event>
    static decltype(auto) Run(const Survival& watch, const Event& event, Args&&... args) {
        const ReleaseHold hold(watch.Components(), watch.ComponentCount(), event.Name());
        const Event handler = event;
        return handler.handler_(std::forward<Args>(args)...);
    }
    // For a handler whose storage its caller keeps alive for the call (a hook
    // list during its walk): no copy, so that passing a message on allocates
    // nothing.
    template <class Event, class... Args>
    requires IsEventHandler<Event>
    static decltype(auto) RunKept(const Event& event, Args&&... args) {
        const ReleaseHold hold(nullptr, 0, event.Name());
        return event.handler_(std::forward<Args>(args)...);
    }
};

// Runs the handler, if any, and answers whether everything the caller watches
// outlived it.
template <class Event, class... Args>
requires IsEventHandler<Event>
[[nodiscard]] bool CallOut(const Survival& watch, const Event& event, Args&&... args) {
    if (event) CallOutCore::Run(watch, event, std::forward<Args>(args)...);
    return watch.Alive();
}

// A call-out after which the caller touches nothing of its own: the last
// statement of a function whose callers watch for themselves.
template <class Event, class... Args>
requires IsEventHandler<Event>
void CallOutLast(const Event& event, Args&&... args) {
    if (event) CallOutCore::Run(Survival{}, event, std::forward<Args>(args)...);
}

// A call-out of a hook whose storage the caller keeps alive meanwhile (a
// HookList's walk), as the last statement of a function.
template <class Event, class... Args>
requires IsEventHandler<Event>
void CallOutKept(const Event& event, Args&&... args) {
    if (event) CallOutCore::RunKept(event, std::forward<Args>(args)...);
}

// A watched call-out whose handler answers: the answer goes to answer (left as
// it is when no handler is set), and the result tells whether everything
// watched outlived the handler.
template <class Event, class... Args>
requires IsEventHandler<Event>
[[nodiscard]] bool CallOutAnswer(const Survival& watch, typename Event::Result& answer, const Event& event,
                                 Args&&... args) {
    if (event) {
        typename Event::Result result = CallOutCore::Run(watch, event, std::forward<Args>(args)...);
        if (!watch.Alive()) return false;
        answer = std::move(result);
    }
    return watch.Alive();
}

// A call-out whose handler answers: the answer, or fallback when no handler is
// set. The caller touches nothing of its own after it but the answer.
template <class Event, class... Args>
requires IsEventHandler<Event>
typename Event::Result CallOutAnswer(typename Event::Result fallback, const Event& event, Args&&... args) {
    if (!event) return fallback;
    return CallOutCore::Run(Survival{}, event, std::forward<Args>(args)...);
}

} // namespace cl
