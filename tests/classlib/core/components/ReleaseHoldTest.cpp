/*
 * Checks when a queued Release really frees its component. A ReleaseHold on the stack delays the
 * free of what it holds, and also of whatever owns or contains that. The tests play the message
 * loop: a waker counts the requests for a turn, and ReleaseQueue::Drain is called by hand as that
 * turn. Survival watches show whether the free has happened. Other tests cover wake counts, frees
 * that queue further frees, and which deletions inside an event are reported.
 */
#include "classlib/core/components/ReleaseHold.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/core/components/LibraryPumpScope.h"
#include "classlib/core/components/ReleaseQueue.h"
#include "classlib/core/components/TComponent.h"
#include "tests/support/CallerErrorWatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace cl;

namespace {

// A component with a container besides its owner, as a control has its
// parent, which frees what it contains.
class Contained : public TComponent {
    CL_CLASS(Contained, TComponent)
public:
    using TComponent::TComponent;
    // Called here because virtual calls made from the base destructor would no longer reach this
    // class's Teardown, and the contents would not be freed.
    ~Contained() override { BeforeDestruction(); }
    const TComponent* Container() const noexcept override { return container_; }
    // Links both ways: Container() leads up from the content, and contents_ leads down to what
    // must be freed with the container.
    void PutIn(Contained* container) {
        container_ = container;
        if (container != nullptr) container->contents_.push_back(this);
    }

protected:
    void Teardown() override {
        // The list is emptied before the first free, so the loop walks a vector of its own that
        // changes to contents_ cannot disturb.
        for (Contained* content : std::exchange(contents_, {})) FreeComponent(content);
        TComponent::Teardown();
    }

private:
    Contained* container_ = nullptr; // not owned
    std::vector<Contained*> contents_; // not owned: freed with this one
};

class DrainByHand {
public:
    DrainByHand() {
        ReleaseQueue::SetWaker([this] { ++wakes; });
    }
    ~DrainByHand() {
        // Whatever a test left queued is freed before the waker goes. The waker captures this
        // object and must not outlive it.
        ReleaseQueue::Drain();
        ReleaseQueue::SetWaker({});
    }
    int wakes = 0;
};

} // namespace

TEST(ReleaseHoldTest, AReleaseWaitsWhileAHoldIsOnTheComponentOrOnWhatItOwnsOrContains) {
    enum class Held { TheComponent, WhatItOwns, WhatItContains, WhatOwnsIt, SomethingElse, Everything };
    struct Case {
        Held Hold;
        // True if the panel must survive a drain made while the hold stands. A hold on the form
        // that owns the panel does not delay it, since freeing the panel leaves the form in place.
        bool WaitsForTheHold;
    };
    const Case cases[] = {
        {Held::TheComponent, true}, {Held::WhatItOwns, true},     {Held::WhatItContains, true},
        {Held::WhatOwnsIt, false},  {Held::SomethingElse, false}, {Held::Everything, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Hold));
        DrainByHand waker;
        auto* form = new TComponent();
        auto* panel = new Contained(form);
        auto* button = new Contained(form);
        auto* other = new TComponent();
        const Survival panelWatch{panel};
        const TComponent* held = nullptr;
        switch (c.Hold) {
        case Held::TheComponent:
            held = panel;
            break;
        case Held::WhatItOwns:
        case Held::WhatItContains:
            held = button;
            // Both cases hold the button but reach the panel by different links. InsertComponent
            // moves its ownership from the form to the panel; PutIn leaves the form as owner and
            // makes the panel only its container.
            if (c.Hold == Held::WhatItOwns)
                panel->InsertComponent(button);
            else
                button->PutIn(panel);
            break;
        case Held::WhatOwnsIt:
            held = form;
            break;
        case Held::SomethingElse:
        case Held::Everything:
            held = other;
            break;
        }
        {
            std::unique_ptr<ReleaseHold> hold = c.Hold == Held::Everything
                                                    ? std::make_unique<ReleaseHold>(ReleaseHold::EverythingTag{})
                                                    : std::make_unique<ReleaseHold>(held);
            panel->Release();
            // The component counts as departing as soon as Release is called, even though the free
            // itself is still queued.
            EXPECT_TRUE(panel->Departing());
            ReleaseQueue::Drain();
            EXPECT_EQ(c.WaitsForTheHold, panelWatch.Alive());
        }
        // The hold has ended, so this turn frees a panel that had to wait. In the other cases it
        // is already gone and the drain finds nothing.
        ReleaseQueue::Drain();
        EXPECT_FALSE(panelWatch.Alive());
        EXPECT_FALSE(ReleaseQueue::Pending());
        FreeComponent(form);
        FreeComponent(other);
    }
}

TEST(ReleaseHoldTest, NoWakeIsAskedForWhileEveryQueuedFreeIsHeldSoAPumpStillSeesItsTimers) {
    DrainByHand waker;
    auto* splash = new TComponent();
    const Survival watch{splash};
    {
        const LibraryPumpScope transition;
        splash->Release();
        // The release itself asks for one wake, although the pump scope keeps the free from
        // running yet.
        EXPECT_EQ(1, waker.wakes);
        // The pump's turns: each takes the wake, finds the free held and asks
        // for no other, so that the queue empties and its timers come.
        for (int turn = 0; turn < 100; ++turn) {
            { const ReleaseHold timerMessage(splash); }
            ReleaseQueue::Drain();
        }
        // A hundred turns, each with a hold that began and ended, must add no wake. One more per
        // turn would keep the message queue from running empty.
        EXPECT_EQ(1, waker.wakes);
        EXPECT_TRUE(watch.Alive());
    }
    // The end of the pump scope asks for the second wake; without it nothing would prompt a turn
    // for the waiting free.
    EXPECT_EQ(2, waker.wakes);
    ReleaseQueue::Drain();
    EXPECT_FALSE(watch.Alive());
}

TEST(ReleaseHoldTest, AFreeHeldByAnOuterHoldGoesWhenThatHoldEndsNotBefore) {
    DrainByHand waker;
    auto* wizard = new TComponent();
    auto* page = new TComponent(wizard);
    const Survival watch{wizard};
    {
        const ReleaseHold modalLoop(page);
        {
            // Both holds are on the page, which the wizard owns, so each of them delays the
            // wizard. The end of the inner one must not let the free through while the outer one
            // stands.
            const ReleaseHold buttonMessage(page);
            wizard->Release();
        }
        ReleaseQueue::Drain();
        // Only the difference matters here: a further hold that comes and goes under the outer one
        // must not ask for another wake.
        const int wakesInside = waker.wakes;
        { const ReleaseHold anotherMessage(page); }
        EXPECT_EQ(wakesInside, waker.wakes);
        EXPECT_TRUE(watch.Alive());
    }
    ReleaseQueue::Drain();
    EXPECT_FALSE(watch.Alive());
}

TEST(ReleaseHoldTest, WhatAFreeQueuesGetsATurnOfItsOwn) {
    DrainByHand waker;
    auto* first = new TComponent();
    auto* second = new TComponent();
    const Survival secondWatch{second};
    struct Chain : TComponent {
        using TComponent::TComponent;
        TComponent* next = nullptr;
        // Releases the next component while a drain is freeing this one, which puts a new entry
        // into the queue during its own run.
        ~Chain() override {
            BeforeDestruction();
            if (next) next->Release();
        }
    };
    auto* chain = new Chain(first);
    chain->next = second;
    first->Release();
    ReleaseQueue::Drain();
    // The first drain frees first and with it the chain, whose destructor queues second. That
    // entry waits for the next drain, so a chain of releases cannot keep one turn going without
    // end.
    EXPECT_TRUE(secondWatch.Alive());
    EXPECT_TRUE(ReleaseQueue::Pending());
    ReleaseQueue::Drain();
    EXPECT_FALSE(secondWatch.Alive());
}

TEST(ReleaseHoldTest, AReleasedComponentDeletedMeanwhileIsSkipped) {
    DrainByHand waker;
    auto* component = new TComponent();
    component->Release();
    // A second release of the same component must do no harm, and the plain free that follows
    // leaves the queue with nothing to free.
    component->Release();
    FreeComponent(component);
    ReleaseQueue::Drain();
    EXPECT_FALSE(ReleaseQueue::Pending());
}

TEST(ReleaseHoldTest, OnlyAnOutrightDeleteOfWhatAnEventWorksOnIsNamed) {
    struct Case {
        const char* Name;
        std::function<void(TComponent* form, TComponent* raiser, TComponent* other)> Act;
        int Named;
    };
    const Case cases[] = {
        {"the raiser", [](TComponent*, TComponent* raiser, TComponent*) { FreeComponent(raiser); }, 1},
        {"its owner", [](TComponent* form, TComponent*, TComponent*) { FreeComponent(form); }, 1},
        {"another component", [](TComponent*, TComponent*, TComponent* other) { FreeComponent(other); }, 0},
        {"the raiser released", [](TComponent*, TComponent* raiser, TComponent*) { raiser->Release(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* form = new TComponent();
        auto* raiser = new TComponent(form);
        auto* other = new TComponent(form);
        const Survival formWatch{form};
        const Survival otherWatch{other};
        // Captures by reference, which is fine as the handler is called only within this turn of
        // the loop, while the case and the pointers are in scope.
        const EventHandler<void()> onAct = [&] { c.Act(form, raiser, other); };
        testing_support::ExpectCallerErrors named;
        // A message for the raiser, and inside it the event, raised last.
        {
            const ReleaseHold message(raiser);
            // Takes no watch, unlike CallOut, so the raiser under work is known from the hold
            // around it. That is how deleting the raiser or its owner gets reported.
            CallOutLast(onAct);
        }
        EXPECT_EQ(c.Named, named.Count());
        // The form owns the other two, so freeing it clears up what the action left. A released
        // raiser may still be queued here.
        if (formWatch.Alive()) FreeComponent(form);
    }
    // Outside any event nothing is named.
    testing_support::ExpectCallerErrors named;
    auto* loose = new TComponent();
    {
        const ReleaseHold message(loose);
        FreeComponent(loose);
    }
    // The hold alone is not an event, so deleting the held component inside it is no caller error.
    EXPECT_EQ(0, named.Count());
}

TEST(ReleaseHoldTest, AFreeNeverRunsInsideTheHandlerThatAskedForItEvenInAModalLoopItOpens) {
    DrainByHand waker;
    auto* raiser = new TComponent();
    auto* splash = new TComponent();
    auto* dialog = new TComponent();
    const Survival splashWatch{splash};
    bool aliveInTheLoop = false;
    const EventHandler<void()> onClick = [&] {
        splash->Release();
        // The modal loop's turns drain the queue.
        const ReleaseHold modalLoop(dialog);
        // No hold names the splash: the outer one is on the raiser and the inner one on the
        // dialog. It survives this drain only because the handler that released it is still
        // running.
        ReleaseQueue::Drain();
        aliveInTheLoop = splashWatch.Alive();
    };
    {
        const ReleaseHold message(raiser);
        EXPECT_TRUE(CallOut(Survival{raiser}, onClick));
    }
    EXPECT_TRUE(aliveInTheLoop);
    ReleaseQueue::Drain();
    EXPECT_FALSE(splashWatch.Alive());
    FreeComponent(raiser);
    FreeComponent(dialog);
}

// A handler run with nothing else on the stack (a shell's message to a window
// of no control, say) asks for a free: once its call-out ended, the next turn
// frees it, whatever hold then stands where the call-out stood.
TEST(ReleaseHoldTest, AFreeAskedInACallOutThatEndedGoesWhateverHoldLaterStandsWhereItStood) {
    DrainByHand waker;
    auto* icon = new TComponent();
    auto* form = new TComponent();
    auto* appWindow = new TComponent();
    const Survival formWatch{form};
    const EventHandler<void()> onMouseDown = [&] { form->Release(); };
    // No hold surrounds this call-out, so the release is tied to the call-out alone and becomes
    // due when that returns.
    EXPECT_TRUE(CallOut(Survival{icon}, onMouseDown));
    {
        // This hold has nothing to do with the form. It must not be mistaken for the ended
        // call-out, or the form would stay alive through the drain.
        const ReleaseHold wakeMessage(appWindow);
        ReleaseQueue::Drain();
        EXPECT_FALSE(formWatch.Alive());
    }
    FreeComponent(icon);
    FreeComponent(appWindow);
}
