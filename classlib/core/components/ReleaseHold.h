// What the code on the stack is working on. While a hold lives, the release
// queue (ReleaseQueue.h) frees none of the components it names, nor anything
// that owns or contains them (their owner, parent or form): the call-outs hold
// the components their caller watches, the class library's window procedure
// the control a message is for, modal loops their form, the libraries' pumps
// what they animate. Holds nest with the stack; used on one thread, the
// user-interface thread's holds being the ones the queue asks about.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace cl {

class TComponent;

class ReleaseHold {
public:
    static constexpr std::size_t kMaxHeld = 4;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Holds the components named (null entries hold nothing).
    ReleaseHold(std::initializer_list<const TComponent*> components) noexcept;
    explicit ReleaseHold(const TComponent* component) noexcept;
    // An event's hold: the components its caller watches and the event's name,
    // which a caller's error inside the handler is told by.
    ReleaseHold(const TComponent* const* components, std::size_t count, const char16_t* eventName) noexcept;
    ~ReleaseHold();
    ReleaseHold(const ReleaseHold&) = delete;
    ReleaseHold& operator=(const ReleaseHold&) = delete;

    // A hold of every component: a pump whose caller holds objects it cannot
    // name keeps all frees back until it ends.
    struct EverythingTag {};
    explicit ReleaseHold(EverythingTag) noexcept;

    // The depth of the outermost hold that keeps component from being freed,
    // or kNone. Holds above it may hold it too; it is free to go once the
    // stack of holds is no deeper than this.
    static std::size_t OutermostHolding(const TComponent* component) noexcept;
    static std::size_t Depth() noexcept;
    // The depth of the innermost event's hold (a call-out under way), or kNone.
    static std::size_t InnermostEvent() noexcept;
    // The mark of the hold at depth, unique to it, or 0 when the stack is not
    // that deep: a hold that ended and one made later at its depth differ.
    static std::uint64_t MarkAt(std::size_t depth) noexcept;
    // The name of the event under way on whose objects component's teardown
    // would pull the floor away (component is one of them, or owns or contains
    // one), or null: the libraries name such an outright free as a caller's error.
    static const char16_t* EventUnder(const TComponent* component) noexcept;
    // Called as a component's teardown begins: the holds stop naming it.
    static void Forget(const TComponent* component) noexcept;

    // Whether ancestor is component itself, or owns or contains it, up the
    // chain of owners and containers.
    static bool OwnsOrContains(const TComponent* ancestor, const TComponent* component) noexcept;

private:
    bool Holds(const TComponent* component) const noexcept;
    void Push() noexcept;

    std::array<const TComponent*, kMaxHeld> components_{};
    std::size_t count_ = 0;
    const char16_t* eventName_ = nullptr; // a literal
    bool everything_ = false;
    bool pushed_ = false;
    std::uint64_t mark_ = 0;
};

} // namespace cl
