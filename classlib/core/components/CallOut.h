// Call-outs: running an event handler, and telling the code after it whether the
// objects it goes on to touch are still there. Every event of the class library,
// the plain controls, the skin library and the tree is raised through CallOut or
// CallOutLast (scripts/check-callouts fails on a direct call).
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>

namespace cl {

// What a handler may do, during any event the libraries raise:
//  - free (delete, FreeComponent or Release) the object that raised the event,
//    that object's form, its owner or its skinning component;
//  - hide, disable or re-parent that object or its container;
//  - change the skin or the language;
//  - open a modal form.
// After every call-out the library reads and writes nothing of what was freed, and
// what was hidden or disabled stops acting. What a library cannot take from a
// handler (a tree's nodes deleted inside the operation that fired the event, say)
// it refuses with an exception before anything changes, never by a crash or wrong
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

private:
    void Add(std::shared_ptr<const bool> token);

    std::array<std::shared_ptr<const bool>, kMaxWatched> tokens_{};
    std::size_t count_ = 0;
};

// Runs the handler, if any, and answers whether everything the caller watches
// outlived it. The handler is copied first: freeing the object that holds the
// event member inside the handler leaves the running handler whole.
template <class Event, class... Args>
[[nodiscard]] bool CallOut(const Survival& watch, const Event& event, Args&&... args) {
    if (event) {
        const Event handler = event;
        handler(std::forward<Args>(args)...);
    }
    return watch.Alive();
}

// A call-out after which the caller touches nothing of its own: the last
// statement of a function whose callers watch for themselves.
template <class Event, class... Args>
void CallOutLast(const Event& event, Args&&... args) {
    if (event) {
        const Event handler = event;
        handler(std::forward<Args>(args)...);
    }
}

} // namespace cl
