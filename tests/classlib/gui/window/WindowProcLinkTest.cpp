/*
 * Checks that a hook placed on a control through a link is removed exactly when the link ends,
 * whether by destruction of either side, by move or by Reset. A private probe message is sent with
 * Perform, and each hook that sees it raises a counter, which is compared with the control's own
 * hook count.
 */
#include "tests/support/gui/WinTestSupport.h"

#include "classlib/gui/window/WindowProcLink.h"

#include <gtest/gtest.h>

#include <utility>

using namespace cl;
using wintest::App;

namespace {

constexpr UINT LinkProbe = WM_APP + 61;

// Holds the counter by reference, so it must outlive the hook. Calling next passes the message on;
// without it the control would not get its messages.
WindowProcHook CountingLinkHook(int& calls) {
    return [&calls](TMessage& m, const TWndMethod& next) {
        if (m.Msg == LinkProbe) ++calls;
        next(m);
    };
}

// A component that watches another control through a link it holds, as a
// positioned label watches its associate.
class LinkOwner : public TComponent {
public:
    explicit LinkOwner(int& calls) : calls_(calls) {}
    // Called here while link and calls_ still exist; by the time the base destructor runs, both
    // members are gone.
    ~LinkOwner() override { BeforeDestruction(); }
    void Watch(TControl* target) {
        // The hook captures this, so it must be off the target before the owner's memory goes.
        link = WindowProcLink(this, target, [this](TMessage& m, const TWndMethod& next) {
            if (m.Msg == LinkProbe) ++calls_;
            next(m);
        });
    }
    WindowProcLink link;

private:
    int& calls_;
};

TEST(WindowProcLinkTest, TheHookComesOffWhicheverSideGoesFirst) {
    App();
    for (const bool targetFirst : {true, false}) {
        SCOPED_TRACE(targetFirst ? "hooked control first" : "owner first");
        int calls = 0;
        auto* target = new TGraphicControl(nullptr);
        auto* owner = new LinkOwner(calls);
        owner->Watch(target);
        target->Perform(LinkProbe);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(owner->link.Target(), target);
        EXPECT_EQ(target->WindowProcHookCount(), 1);
        if (targetFirst) {
            FreeComponent(target);
            EXPECT_FALSE(owner->link.Linked());
            FreeComponent(owner);
        } else {
            FreeComponent(owner);
            // A hook left behind would write through a freed owner; the probe confirms that calls
            // stays at 1.
            EXPECT_EQ(target->WindowProcHookCount(), 0);
            target->Perform(LinkProbe);
            EXPECT_EQ(calls, 1);
            FreeComponent(target);
        }
    }
}

TEST(WindowProcLinkTest, MovingALinkKeepsOneHook) {
    App();
    int calls = 0;
    ComponentPtr<TGraphicControl> target(new TGraphicControl(nullptr));
    ComponentPtr<TGraphicControl> other(new TGraphicControl(nullptr));
    // The links are declared after the controls and the counter, so they are destroyed before
    // them.
    WindowProcLink first(nullptr, target.get(), CountingLinkHook(calls));
    WindowProcLink second(std::move(first));
    EXPECT_FALSE(first.Linked());
    EXPECT_EQ(second.Target(), target.get());
    WindowProcLink third(nullptr, other.get(), CountingLinkHook(calls));
    third = std::move(second); // the hook on the other control comes off
    EXPECT_EQ(third.Target(), target.get());
    EXPECT_EQ(target->WindowProcHookCount(), 1);
    EXPECT_EQ(other->WindowProcHookCount(), 0);
    target->Perform(LinkProbe);
    other->Perform(LinkProbe);
    // Both hooks share one counter, so a leftover on the other control would make this 2.
    EXPECT_EQ(calls, 1);
    third.Reset();
    EXPECT_EQ(target->WindowProcHookCount(), 0);
}

} // namespace
