/*
 * Covers component ownership, notification, loading and lookup, then collections, change links and
 * the guard that reports exceptions. Watcher records what a component is told and forgets a peer
 * that goes, so the tests can free objects in different orders and look for stale pointers.
 * NumberItem and CountingCollection do the same for collections by recording each Update call.
 */
#include "classlib/core/components/TComponent.h"
#include "classlib/core/collections/TChangeLink.h"
#include "classlib/core/collections/TCollection.h"
#include "classlib/core/ExceptionSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cl;

namespace {

// Records every notification it receives and drops its pointer to a removed peer.
class Watcher : public TComponent {
    CL_CLASS(Watcher, TComponent)
public:
    explicit Watcher(TComponent* owner = nullptr, std::vector<std::u16string>* log = nullptr)
        : TComponent(owner), log_(log) {}
    TComponent* peer = nullptr;
    int loadedCalls = 0;
    bool loadingSeenInLoaded = false;

    void Loaded() override {
        // Read before anything else, to show whether the owner had already left its loading state
        // when this component was told.
        loadingSeenInLoaded = Owner() && Owner()->IsLoading();
        TComponent::Loaded();
        ++loadedCalls;
    }

protected:
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        // An entry is the receiver's name, a sign and the component's name: "Form-A" means Form
        // heard that A was removed.
        if (log_) log_->push_back(Name() + (operation == opInsert ? u"+" : u"-") + component->Name());
        // Without this the peer pointer would dangle, as the component is about to be freed.
        if (operation == opRemove && component == peer) peer = nullptr;
    }

private:
    std::vector<std::u16string>* log_;
};

TEST(ComponentTest, OwnerFreesOwnedComponentsAndKeepsInsertionOrder) {
    // Declared before the owner so that it outlives it: notifications sent while the owner is torn
    // down still write here.
    std::vector<std::u16string> log;
    ComponentPtr<Watcher> owner(new Watcher(nullptr, &log));
    owner->SetName(u"Form");
    auto* a = new Watcher(owner.get(), &log);
    a->SetName(u"A");
    auto* b = new Watcher(owner.get(), &log);
    b->SetName(u"B");
    ASSERT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(owner->Components(0), a);
    EXPECT_EQ(owner->Components(1), b);
    EXPECT_EQ(b->ComponentIndex(), 1);
    EXPECT_THROW(owner->Components(2), EListError);

    // Freeing an owned component directly takes it out of its owner's list, and B moves from index
    // 1 to 0. The owner then has only B left to free.
    FreeComponent(a);
    EXPECT_EQ(owner->ComponentCount(), 1);
    EXPECT_EQ(owner->Components(0), b);
    // The owner and the remaining sibling both hear of the removal.
    EXPECT_NE(std::find(log.begin(), log.end(), u"Form-A"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), u"B-A"), log.end());
}

TEST(ComponentTest, FreeNotificationReachesLinkedComponentBeforeItGoes) {
    ComponentPtr<Watcher> holder(new Watcher);
    ComponentPtr<Watcher> target(new Watcher);
    holder->peer = target.get();
    // The holder asks to be told when the target goes. Neither owns the other, so this link is
    // what brings the removal to it.
    target->FreeNotification(holder.get());
    target.reset();
    EXPECT_EQ(holder->peer, nullptr);

    // The link goes both ways: freeing the holder first leaves no stale entry.
    ComponentPtr<Watcher> other(new Watcher);
    other->FreeNotification(holder.get());
    holder.reset();
    other.reset();
}

TEST(ComponentTest, OwnedComponentsAreFreedWithNotificationWhenOwnerGoes) {
    ComponentPtr<Watcher> outsider(new Watcher);
    {
        ComponentPtr<Watcher> owner(new Watcher);
        auto* child = new Watcher(owner.get());
        outsider->peer = child;
        // The outsider is neither owner nor sibling of the child and hears of its end through this
        // link, even though it is the owner that is freed.
        child->FreeNotification(outsider.get());
    }
    EXPECT_EQ(outsider->peer, nullptr);
}

TEST(ComponentTest, LoadingBracketCoversComponentsCreatedInside) {
    ComponentPtr<Watcher> form(new Watcher);
    form->BeginLoading();
    EXPECT_TRUE(form->ComponentState().Contains(csReading));
    // Created between BeginLoading and Loaded, so it takes on the loading state of its owner.
    auto* inner = new Watcher(form.get());
    EXPECT_TRUE(inner->IsLoading());
    form->Loaded();
    EXPECT_FALSE(form->IsLoading());
    EXPECT_FALSE(inner->IsLoading());
    EXPECT_EQ(inner->loadedCalls, 1);
    // The form has left its loading state before the inner component's Loaded is called, so code
    // there sees an owner that is ready.
    EXPECT_FALSE(inner->loadingSeenInLoaded);
    auto* later = new Watcher(form.get());
    EXPECT_FALSE(later->IsLoading());
    EXPECT_FALSE(form->ComponentState().Contains(csDesigning));
}

TEST(ComponentTest, FindsComponentsByNameAndDepthFirst) {
    ComponentPtr<TComponent> root(new TComponent);
    auto* panel = new TComponent(root.get());
    panel->SetName(u"Panel");
    auto* deep = new TComponent(panel);
    deep->SetName(u"Vars_VTree");
    auto* sibling = new TComponent(root.get());
    sibling->SetName(u"Other");
    EXPECT_EQ(root->FindComponent(u"panel"), panel);
    // FindComponent ignores case but looks only at directly owned components; this one belongs to
    // the panel. FindComponentDeep goes down into it.
    EXPECT_EQ(root->FindComponent(u"vars_vtree"), nullptr);
    EXPECT_EQ(root->FindComponentDeep(u"vars_vtree"), deep);
    EXPECT_EQ(root->FindComponentDeep(u"other"), sibling);
    EXPECT_EQ(std::u16string(deep->ClassName()), u"TComponent");
}

TEST(ComponentTest, InsertComponentMovesOwnership) {
    ComponentPtr<TComponent> first(new TComponent);
    ComponentPtr<TComponent> second(new TComponent);
    auto* c = new TComponent(first.get());
    // A component has one owner at a time, so inserting it here also takes it out of the first
    // list. Otherwise both owners would free it.
    second->InsertComponent(c);
    EXPECT_EQ(first->ComponentCount(), 0);
    EXPECT_EQ(c->Owner(), second.get());
}

class NumberItem : public TCollectionItem {
    CL_CLASS(NumberItem, TCollectionItem)
public:
    explicit NumberItem(TCollection* c = nullptr) : TCollectionItem(c) {}
    int value = 0;
    void Assign(const TPersistent* source) override {
        // The cast gives null for another class as well as for a null source, and both are left to
        // the base class.
        if (auto* other = dynamic_cast<const NumberItem*>(source)) {
            value = other->value;
            return;
        }
        TCollectionItem::Assign(source);
    }
    // Passing false reports a change of this item alone, so Update receives the item rather than
    // null.
    void Touch() { Changed(false); }
};

class CountingCollection : public TCollection {
public:
    CountingCollection()
        : TCollection(NumberItem::StaticClassInfo(),
                      [](TCollection* c) { return std::unique_ptr<TCollectionItem>(new NumberItem(c)); }) {}
    std::vector<TCollectionItem*> updates;
    // A null item stands for a change of the collection as a whole.
    void Update(TCollectionItem* item) override { updates.push_back(item); }
};

TEST(CollectionTest, AddInsertDeleteAndUpdateBrackets) {
    CountingCollection c;
    auto* a = static_cast<NumberItem*>(c.Add());
    auto* b = static_cast<NumberItem*>(c.Insert(0));
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(c[0], b);
    EXPECT_EQ(a->Index(), 1);
    // The index follows the position, as a went from 0 to 1 when b was inserted in front. The ID
    // does not, so it still finds the item.
    EXPECT_NE(a->ID(), b->ID());
    EXPECT_EQ(c.FindItemID(a->ID()), a);
    c.updates.clear();

    // Changes inside the bracket are held back, and the end sends one Update for all of them. An
    // addition and a touched item thus arrive as a single null.
    c.BeginUpdate();
    c.Add();
    a->Touch();
    EXPECT_TRUE(c.updates.empty());
    c.EndUpdate();
    ASSERT_EQ(c.updates.size(), 1u);
    EXPECT_EQ(c.updates[0], nullptr);

    c.updates.clear();
    a->Touch();
    ASSERT_EQ(c.updates.size(), 1u);
    EXPECT_EQ(c.updates[0], a);

    // Freeing an item directly takes it out and tells the collection.
    c.updates.clear();
    // The collection held b, a and the item added in the bracket. This leaves two, and Delete(0)
    // then removes a.
    delete b;
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(c.updates.size(), 1u);
    c.Delete(0);
    EXPECT_EQ(c.Count(), 1);
    EXPECT_THROW(c.Delete(5), EListError);
    EXPECT_EQ(std::u16string(c[0]->DisplayName()), u"NumberItem");
}

TEST(CollectionTest, AssignCopiesItemsAndRejectsForeignClasses) {
    CountingCollection source;
    static_cast<NumberItem*>(source.Add())->value = 7;
    static_cast<NumberItem*>(source.Add())->value = 9;
    CountingCollection target;
    // This item must be replaced and not added to, so the count after Assign is 2 rather than 3.
    target.Add();
    target.Assign(&source);
    ASSERT_EQ(target.Count(), 2);
    EXPECT_EQ(static_cast<NumberItem*>(target[1])->value, 9);

    ComponentPtr<TComponent> component(new TComponent);
    EXPECT_THROW(target.Assign(component.get()), EConvertError);
    EXPECT_THROW(component->Assign(nullptr), EConvertError);
}

TEST(ChangeLinkTest, LinksHearChangesAndUnregisterThemselves) {
    int calls = 0;
    // Held by pointer so that the registry can be freed before a link that is still registered, as
    // the last part does.
    auto registry = std::make_unique<ChangeLinkRegistry>();
    {
        TChangeLink link;
        link.OnChange = [&](TChangeLink& l) {
            EXPECT_EQ(l.Sender(), registry.get());
            ++calls;
        };
        registry->RegisterChanges(&link);
        registry->NotifyAll();
        EXPECT_EQ(registry->Count(), 1);
    }
    // The link went out of scope and took itself off the list, so the next NotifyAll calls nothing
    // and the count stays at 1.
    EXPECT_EQ(registry->Count(), 0);
    registry->NotifyAll();
    EXPECT_EQ(calls, 1);

    TChangeLink survivor;
    registry->RegisterChanges(&survivor);
    registry.reset();
    // The registry clears the back pointer of links that outlive it; otherwise the survivor's
    // destructor would reach for a freed registry.
    EXPECT_EQ(survivor.Sender(), nullptr);
}

TEST(ExceptionSinkTest, GuardBoundaryReportsAndContinues) {
    std::u16string seen;
    auto previous = SetUnhandledExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const Exception& x) {
            seen = x.Message();
        }
    });
    EXPECT_FALSE(GuardBoundary([] { throw EConvertError(u"bad value"); }));
    EXPECT_TRUE(GuardBoundary([] {}));
    EXPECT_EQ(seen, u"bad value");
    // The handler writes to a local of this test, so the previous one must be put back before that
    // local ends.
    SetUnhandledExceptionHandler(previous);
}

} // namespace
