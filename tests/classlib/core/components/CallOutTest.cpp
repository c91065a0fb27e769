#include "classlib/core/components/CallOut.h"
#include "classlib/core/components/ReleaseQueue.h"
#include "classlib/core/components/TComponent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace cl;

namespace {

// A component that raises one event and records what it did after the call-out.
class Raiser : public TComponent {
    CL_CLASS(Raiser, TComponent)
public:
    using TComponent::TComponent;
    std::function<void(Raiser*)> OnPing;
    int* afterCount = nullptr; // not owned

    void Ping() {
        const Survival watch{this, Owner()};
        if (!CallOut(watch, OnPing, this)) return;
        ++*afterCount;
    }
};

enum class Action { None, FreeRaiser, FreeOwner, ReleaseRaiser, ReleaseOwner };

} // namespace

TEST(CallOutTest, TheCodeAfterAHandlerRunsOnlyWhileWhatItWatchesLives) {
    struct Case {
        Action Act;
        bool RaiserLivesAfterCall;
        bool OwnerLivesAfterCall;
        bool AfterRan;
    };
    const Case cases[] = {
        {Action::None, true, true, true},
        {Action::FreeRaiser, false, true, false},
        {Action::FreeOwner, false, false, false},
        // A release frees nothing until the queue drains.
        {Action::ReleaseRaiser, true, true, true},
        {Action::ReleaseOwner, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Act));
        auto* owner = new TComponent();
        auto* raiser = new Raiser(owner);
        const Survival ownerWatch{owner};
        const Survival raiserWatch{raiser};
        int after = 0;
        raiser->afterCount = &after;
        raiser->OnPing = [act = c.Act, owner](Raiser* sender) {
            switch (act) {
            case Action::FreeRaiser:
                FreeComponent(sender);
                break;
            case Action::FreeOwner:
                FreeComponent(owner);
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
        raiser->Ping();
        EXPECT_EQ(c.AfterRan ? 1 : 0, after);
        EXPECT_EQ(c.RaiserLivesAfterCall, raiserWatch.Alive());
        EXPECT_EQ(c.OwnerLivesAfterCall, ownerWatch.Alive());
        ReleaseQueue::Drain();
        EXPECT_FALSE(ReleaseQueue::Pending());
        if (ownerWatch.Alive()) {
            EXPECT_EQ(c.Act == Action::None, raiserWatch.Alive());
            FreeComponent(owner);
        }
        EXPECT_FALSE(raiserWatch.Alive());
    }
}

TEST(CallOutTest, AReleaseWaitsForTheOutermostLibraryPumpAndSkipsWhatWasFreedMeanwhile) {
    int wakes = 0;
    ReleaseQueue::SetWaker([&wakes] { ++wakes; });
    auto* first = new TComponent();
    auto* second = new TComponent();
    const Survival firstWatch{first};
    const Survival secondWatch{second};
    {
        const LibraryPumpScope outer;
        {
            const LibraryPumpScope inner;
            first->Release();
            second->Release();
            first->Release();
            ReleaseQueue::Drain();
        }
        ReleaseQueue::Drain();
        EXPECT_TRUE(firstWatch.Alive());
        FreeComponent(second);
    }
    EXPECT_GE(wakes, 1);
    ReleaseQueue::Drain();
    EXPECT_FALSE(firstWatch.Alive());
    EXPECT_FALSE(secondWatch.Alive());
    EXPECT_FALSE(ReleaseQueue::Pending());
    ReleaseQueue::SetWaker({});
}

TEST(CallOutTest, AHandlerThatFreesTheHolderOfItsEventRunsToItsEnd) {
    auto* raiser = new Raiser();
    auto shared = std::make_shared<int>(0);
    int after = 0;
    raiser->afterCount = &after;
    raiser->OnPing = [shared](Raiser* sender) {
        FreeComponent(sender);
        // The capture still lives: the running handler is a copy.
        ++*shared;
    };
    raiser->Ping();
    EXPECT_EQ(1, *shared);
    EXPECT_EQ(0, after);
}

TEST(CallOutTest, AnObjectMarkAndAnEmptyWatch) {
    auto mark = std::make_unique<LifeMark>();
    const Survival watch{mark.get(), nullptr};
    const Survival nothing;
    EXPECT_TRUE(watch.Alive());
    const LifeMark copy = *mark;
    mark.reset();
    EXPECT_FALSE(watch.Alive());
    EXPECT_TRUE(nothing.Alive());
    EXPECT_FALSE(copy.Ended());
}
