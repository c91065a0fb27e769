/*
 * Raises events whose handlers delete or release the components involved, and checks that the code
 * after the call-out runs only while what it watches is alive. Survival watches taken before the
 * event tell afterwards what is left, since the raw pointers may dangle. An outright delete of a
 * watched component is reported as a caller error, while a release is not. The later tests cover
 * handler lifetime, fallback answers, event names and life marks.
 */
#include "classlib/core/components/CallOut.h"
#include "classlib/core/components/ReleaseQueue.h"
#include "classlib/core/components/TComponent.h"
#include "tests/support/CallerErrorWatch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace cl;

namespace {

// A component that raises one event and records what it did after the call-out.
class Raiser : public TComponent {
    CL_CLASS(Raiser, TComponent)
public:
    using TComponent::TComponent;
    EventHandler<void(Raiser*)> OnPing{u"OnPing"};
    int* afterCount = nullptr; // not owned

    void Ping() {
        // The watch is made before the event and lives on the stack, so it can still be asked when
        // the handler has freed this component or its owner. After a false answer no member may be
        // touched, not even afterCount.
        const Survival watch{this, Owner()};
        if (!CallOut(watch, OnPing, this)) return;
        ++*afterCount;
    }
};

enum class Action { None, DeleteRaiser, DeleteOwner, DeleteOther, ReleaseRaiser, ReleaseOwner };

// A waker as the GUI library's: it only counts, and the test drains by hand
// as the message loop's next turn would.
class CountingWaker {
public:
    CountingWaker() {
        ReleaseQueue::SetWaker([this] { ++wakes; });
    }
    // Drains first, so that queued frees are carried out while the waker is still set. The waker
    // must then be taken away because it captures this object.
    ~CountingWaker() {
        ReleaseQueue::Drain();
        ReleaseQueue::SetWaker({});
    }
    int wakes = 0;
};

} // namespace

TEST(CallOutTest, TheCodeAfterAHandlerRunsOnlyWhileWhatItWatchesLives) {
    struct Case {
        Action Act;
        bool Waker;
        bool RaiserLivesAfterCall;
        bool OwnerLivesAfterCall;
        bool AfterRan;
        // How many reports the call-out makes. Deleting the owner takes the raiser along, yet that
        // still counts as one.
        int CallerErrors;
    };
    const Case cases[] = {
        {Action::None, false, true, true, true, 0},
        {Action::DeleteRaiser, false, false, true, false, 1},
        {Action::DeleteOwner, false, false, false, false, 1},
        {Action::DeleteOther, false, true, true, true, 0},
        // Without a message loop a release runs as soon as nothing on the
        // stack works on the raiser: when the call-out returns.
        {Action::ReleaseRaiser, false, false, true, false, 0},
        {Action::ReleaseOwner, false, false, false, false, 0},
        // With one, at the loop's next turn.
        {Action::ReleaseRaiser, true, true, true, true, 0},
        {Action::ReleaseOwner, true, true, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.Act) << (c.Waker ? " with a waker" : ""));
        std::unique_ptr<CountingWaker> waker = c.Waker ? std::make_unique<CountingWaker>() : nullptr;
        auto* owner = new TComponent();
        auto* raiser = new Raiser(owner);
        auto* other = new TComponent();
        const Survival ownerWatch{owner};
        const Survival raiserWatch{raiser};
        const Survival otherWatch{other};
        int after = 0;
        raiser->afterCount = &after;
        // The action and the pointers are captured by value, so the handler does not depend on the
        // raiser's own members once it has freed it.
        raiser->OnPing = [act = c.Act, owner, other](Raiser* sender) {
            switch (act) {
            case Action::DeleteRaiser:
                FreeComponent(sender);
                break;
            case Action::DeleteOwner:
                FreeComponent(owner);
                break;
            case Action::DeleteOther:
                FreeComponent(other);
                break;
            case Action::ReleaseRaiser:
                sender->Release();
                break;
            case Action::ReleaseOwner:
                owner->Release();
                break;
            case Action::None:
                break;
            }
        };
        testing_support::ExpectCallerErrors named;
        raiser->Ping();
        EXPECT_EQ(c.AfterRan ? 1 : 0, after);
        EXPECT_EQ(c.RaiserLivesAfterCall, raiserWatch.Alive());
        EXPECT_EQ(c.OwnerLivesAfterCall, ownerWatch.Alive());
        // An assert rather than an expect, because the first message is read next and must exist.
        ASSERT_EQ(c.CallerErrors, named.Count());
        if (c.CallerErrors > 0) {
            const std::u16string& message = named.Messages().front();
            EXPECT_NE(message.find(u"OnPing"), std::u16string::npos);
            // The report names the event and the class of the component that was deleted: Raiser
            // for the raiser, TComponent for its owner.
            EXPECT_NE(message.find(c.Act == Action::DeleteRaiser ? u"Raiser" : u"TComponent"), std::u16string::npos);
        }
        // Destroying the waker drains the queue, which is when the two releases made with a waker
        // take effect. Without a waker the pointer is null and nothing happens here.
        waker.reset();
        EXPECT_FALSE(ReleaseQueue::Pending());
        if (ownerWatch.Alive()) {
            // If the owner is still there, the raiser is too unless the action was aimed at it.
            // Freeing the owner then frees a remaining raiser.
            EXPECT_EQ(c.Act == Action::None || c.Act == Action::DeleteOther, raiserWatch.Alive());
            FreeComponent(owner);
        }
        if (otherWatch.Alive()) FreeComponent(other);
        EXPECT_FALSE(raiserWatch.Alive());
    }
}

TEST(CallOutTest, AHandlerThatDeletesTheHolderOfItsEventRunsToItsEnd) {
    auto* raiser = new Raiser();
    auto shared = std::make_shared<int>(0);
    int after = 0;
    raiser->afterCount = &after;
    raiser->OnPing = [shared](Raiser* sender) {
        FreeComponent(sender);
        // The capture still lives: the running handler is a copy.
        ++*shared;
    };
    testing_support::ExpectCallerErrors named;
    // The handler increments the shared count after freeing its raiser, but Ping returns before
    // its own increment. That leaves 1 in shared and 0 in after.
    raiser->Ping();
    EXPECT_EQ(1, *shared);
    EXPECT_EQ(0, after);
    EXPECT_EQ(1, named.Count());
}

TEST(CallOutTest, AnAnswerComesFromTheHandlerOrTheFallback) {
    EventHandler<int(int)> twice{u"OnTwice"};
    // With no handler assigned the first argument is the answer; with one, it is ignored and 2 * 4
    // gives 8.
    EXPECT_EQ(-1, CallOutAnswer(-1, twice, 4));
    twice = [](int value) { return 2 * value; };
    EXPECT_EQ(8, CallOutAnswer(-1, twice, 4));
    twice = nullptr;
    EXPECT_FALSE(twice);
    EXPECT_TRUE(twice == nullptr);
}

TEST(CallOutTest, AnAssignedHandlerKeepsTheMembersName) {
    Raiser first;
    EventHandler<void(Raiser*)> loose = [](Raiser*) {};
    // Assignment carries over the function but not the name, so reports keep naming the member
    // that raised the event.
    first.OnPing = loose;
    EXPECT_EQ(std::u16string(u"OnPing"), first.OnPing.Name());
    EXPECT_EQ(std::u16string(u"an event"), loose.Name());
}

TEST(CallOutTest, AnObjectMarkAndAnEmptyWatch) {
    auto mark = std::make_unique<LifeMark>();
    const Survival watch{mark.get(), nullptr};
    const Survival nothing;
    EXPECT_TRUE(watch.Alive());
    // A copied mark stands for an object of its own: the end of the original ends the watch on it
    // but not the copy.
    const LifeMark copy = *mark;
    mark.reset();
    EXPECT_FALSE(watch.Alive());
    // A watch on nothing has nothing to lose and stays alive, just as the null entry in the watch
    // above does not count as a dead object.
    EXPECT_TRUE(nothing.Alive());
    EXPECT_FALSE(copy.Ended());
}
