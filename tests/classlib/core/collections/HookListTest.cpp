#include "classlib/core/collections/HookList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace cl;

namespace {

using TestHooks = HookList<std::function<void()>>;

void WalkAllHooks(const TestHooks& hooks) {
    if (hooks.Empty()) return;
    const TestHooks::Walk walk(hooks);
    for (std::size_t at = walk.Top(); auto* hook = walk.Below(at);) (*hook)();
}

// A popup's hook reads its owner; a newer hook closes the popup for the same
// message: takes the hook off and frees the owner. Under the address
// sanitizer a call of the removed hook is a use after free.
TEST(HookListTest, AHookRemovedByANewerOneInTheSameWalkIsNotCalled) {
    TestHooks hooks;
    auto owner = std::make_unique<std::string>("popup");
    std::string seen;
    const auto victim = hooks.Add([&seen, o = owner.get()] { seen += *o; });
    hooks.Add([&] {
        if (!owner) return;
        hooks.Remove(victim);
        owner.reset();
    });
    WalkAllHooks(hooks);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(seen, "");
    EXPECT_EQ(hooks.Count(), 1);
}

// Removal and addition from inside hooks, in several orders: what each walk
// calls, newest first.
TEST(HookListTest, ChangesDuringAWalkShowInTheRightWalk) {
    struct Case {
        const char* name;
        // Runs inside hook b on the first walk; tokens of a, b, c.
        std::function<void(TestHooks&, TestHooks::Token, TestHooks::Token, TestHooks::Token, std::string&)> change;
        const char* firstWalk;
        const char* secondWalk;
    };
    const Case cases[] = {
        {"removes itself", [](TestHooks& h, auto, auto b, auto, auto&) { h.Remove(b); }, "cba", "ca"},
        {"removes an older one", [](TestHooks& h, auto a, auto, auto, auto&) { h.Remove(a); }, "cb", "cb"},
        {"removes a newer one", [](TestHooks& h, auto, auto, auto c, auto&) { h.Remove(c); }, "cba", "ba"},
        {"adds one", [](TestHooks& h, auto, auto, auto, std::string& t) { h.Add([&t] { t += 'd'; }); }, "cba", "dcba"},
        {"removes all",
         [](TestHooks& h, auto a, auto b, auto c, auto&) {
             for (auto t : {c, a, b}) h.Remove(t);
         },
         "cb", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestHooks hooks;
        std::string trace;
        bool changed = false;
        TestHooks::Token a = 0, b = 0, cc = 0;
        a = hooks.Add([&] { trace += 'a'; });
        b = hooks.Add([&] {
            trace += 'b';
            if (changed) return;
            changed = true;
            c.change(hooks, a, b, cc, trace);
        });
        cc = hooks.Add([&] { trace += 'c'; });
        WalkAllHooks(hooks);
        EXPECT_EQ(trace, c.firstWalk);
        trace.clear();
        WalkAllHooks(hooks);
        EXPECT_EQ(trace, c.secondWalk);
    }
}

// A hook may end the list itself (a control freed by its own message): the
// walk in progress stops without touching freed storage.
TEST(HookListTest, AListFreedByItsOwnHookEndsTheWalkSafely) {
    auto hooks = std::make_unique<TestHooks>();
    std::string trace;
    hooks->Add([&] { trace += 'a'; });
    hooks->Add([&] {
        hooks.reset();
        trace += 'b';
    });
    WalkAllHooks(*hooks);
    EXPECT_EQ(hooks, nullptr);
    EXPECT_EQ(trace, "b");
}

} // namespace
