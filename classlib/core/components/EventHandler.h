// The type of every event member and of every callback a library raises into
// a caller's code: it holds the handler, answers whether one is set and carries
// the event's name, but only the call-outs (CallOut.h) can run it, so that a
// direct call, a call through a copy or through std::invoke does not compile.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace cl {

template <class Signature>
class EventHandler;

// The call-outs' door to a handler (CallOut.h): the one class that may run one.
class CallOutCore;

template <class R, class... Params>
class EventHandler<R(Params...)> {
public:
    using Result = R;
    using Function = std::function<R(Params...)>;

    EventHandler() noexcept = default;
    // The event's name, for the message that names a caller's error.
    explicit constexpr EventHandler(const char16_t* name) noexcept : name_(name) {}
    EventHandler(std::nullptr_t) noexcept {}
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, EventHandler> &&
             !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> && !std::is_convertible_v<F, const char16_t*> &&
             std::is_constructible_v<Function, F>) EventHandler(F&& handler)
        : handler_(std::forward<F>(handler)) {}

    EventHandler(const EventHandler&) = default;
    EventHandler(EventHandler&&) noexcept = default;
    // Assigning takes the handler and keeps the member's own name.
    EventHandler& operator=(const EventHandler& other) {
        if (this != &other) handler_ = other.handler_;
        return *this;
    }
    EventHandler& operator=(EventHandler&& other) noexcept {
        handler_ = std::move(other.handler_);
        return *this;
    }
    EventHandler& operator=(std::nullptr_t) noexcept {
        handler_ = nullptr;
        return *this;
    }
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, EventHandler> &&
             !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> &&
             std::is_constructible_v<Function, F>) EventHandler&
    operator=(F&& handler) {
        handler_ = std::forward<F>(handler);
        return *this;
    }

    explicit operator bool() const noexcept { return static_cast<bool>(handler_); }
    friend bool operator==(const EventHandler& event, std::nullptr_t) noexcept { return !event; }

    const char16_t* Name() const noexcept { return name_ != nullptr ? name_ : u"an event"; }
    // Whether the handler set is a callable of type F (one of the library's
    // own forwarders, say), without giving it out.
    template <class F>
    bool Holds() const noexcept {
        return handler_.template target<F>() != nullptr;
    }
    // The library's own forwarder of type F set here, to tell whose it is, or
    // null.
    template <class F>
    const F* Target() const noexcept {
        return handler_.template target<F>();
    }

private:
    friend class CallOutCore;

    Function handler_;
    const char16_t* name_ = nullptr; // a literal
};

template <class T>
inline constexpr bool IsEventHandler = false;
template <class Signature>
inline constexpr bool IsEventHandler<EventHandler<Signature>> = true;

} // namespace cl
