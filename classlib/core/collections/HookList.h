// Callbacks added and removed by token, in any order, and walked newest
// first. A hook removed while a walk is under way (by itself or by another
// hook) is not called again, not even by that walk; its callable stays alive
// until the last walk ends, since it may be running. Walking allocates
// nothing; hooks added during a walk are seen by the next one. Single-threaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace cl {

template <class Fn>
class HookList {
public:
    using Token = std::uint64_t;

    HookList() = default;
    HookList(const HookList&) = delete;
    HookList& operator=(const HookList&) = delete;
    // A walk still under way calls none of the hooks after this.
    ~HookList() {
        if (!state_) return;
        for (Entry& entry : state_->entries) entry.token = 0;
        state_->live = 0;
        state_->Compact();
    }

    // Adds fn above every earlier hook; returns its token (never 0).
    Token Add(Fn fn) {
        if (!state_) state_ = std::make_shared<State>();
        const Token token = state_->nextToken++;
        state_->entries.push_back(Entry{token, std::make_unique<Fn>(std::move(fn))});
        ++state_->live;
        return token;
    }

    // Takes the hook of token off; unknown tokens are ignored.
    void Remove(Token token) noexcept {
        if (!state_ || token == 0) return;
        for (Entry& entry : state_->entries) {
            if (entry.token != token) continue;
            entry.token = 0;
            --state_->live;
            state_->Compact();
            return;
        }
    }

    bool Empty() const noexcept { return !state_ || state_->live == 0; }
    int Count() const noexcept { return state_ ? state_->live : 0; }

    // One walk over the hooks present when it began. It keeps the storage
    // alive while it lasts, so a list destroyed by one of its own hooks
    // ends the walk safely. Only for a non-empty list.
    class Walk {
    public:
        explicit Walk(const HookList& list) noexcept : state_(list.state_) { ++state_->walks; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() {
            --state_->walks;
            state_->Compact();
        }

        // The position above the newest hook.
        std::size_t Top() const noexcept { return state_->entries.size(); }
        // The newest hook still in the list below position, moving position
        // to it; nullptr past the oldest.
        Fn* Below(std::size_t& position) const noexcept {
            while (position > 0) {
                const Entry& entry = state_->entries[--position];
                if (entry.token != 0) return entry.fn.get();
            }
            return nullptr;
        }

    private:
        std::shared_ptr<typename HookList::State> state_;
    };

private:
    struct Entry {
        Token token; // 0 once removed
        std::unique_ptr<Fn> fn; // its own allocation: the address holds while entries grow
    };
    struct State {
        std::vector<Entry> entries; // oldest first
        Token nextToken = 1;
        int live = 0;
        int walks = 0;
        // Drops removed entries once no walk can be inside one.
        void Compact() noexcept {
            if (walks > 0 || static_cast<std::size_t>(live) == entries.size()) return;
            std::erase_if(entries, [](const Entry& e) { return e.token == 0; });
        }
    };

    std::shared_ptr<State> state_;
};

} // namespace cl
