// Components: objects with an owner that frees them, a name, a tag and the
// removal notification that lets other objects drop their pointers before a
// component's memory goes. An owner keeps its components in insertion order and
// owns them (raw pointers in the list, freed by the owner; freeing a component
// directly also takes it out of its owner's list).
#pragma once

#include "classlib/core/EnumSet.h"
#include "classlib/core/TPersistent.h"
#include "classlib/core/Types.h"
#include "classlib/core/components/CallOut.h"

#include <memory>
#include <vector>

namespace cl {

enum class TComponentStateItem { csLoading, csReading, csWriting, csDestroying, csDesigning, csUpdating };
using TComponentState = EnumSet<TComponentStateItem>;
using enum TComponentStateItem;

enum class TOperation { opInsert, opRemove };
using enum TOperation;

class TComponent : public TPersistent {
    CL_CLASS(TComponent, TPersistent)
public:
    explicit TComponent(TComponent* owner = nullptr);
    ~TComponent() override;

    TComponent* Owner() const noexcept { return owner_; }
    TPersistent* GetOwner() const override { return owner_; }
    int ComponentCount() const noexcept { return static_cast<int>(components_.size()); }
    // The owned component at index (insertion order); EListError when out of range.
    TComponent* Components(int index) const;
    int ComponentIndex() const;

    const ustring& Name() const noexcept { return name_; }
    // Stores the name and tells NameChanged.
    void SetName(ustring name);
    int Tag() const noexcept { return tag_; }
    void SetTag(int tag) noexcept { tag_ = tag; }
    TComponentState ComponentState() const noexcept { return state_; }
    bool IsLoading() const noexcept { return state_.Contains(csLoading); }
    bool IsDestroying() const noexcept { return state_.Contains(csDestroying); }

    // Opens the loading bracket of a component built in code: csLoading and
    // csReading hold for it and for every component it comes to own until
    // Loaded() closes the bracket.
    void BeginLoading();
    // Closes the loading bracket: clears the loading states and calls Loaded
    // of every owned component still loading. Overrides call this first.
    virtual void Loaded();

    // Takes over ownership of component (removing it from its old owner).
    void InsertComponent(TComponent* component);
    // Gives up ownership without freeing.
    void RemoveComponent(TComponent* component);
    // Frees every owned component, last first.
    void DestroyComponents();

    // Asks for a Notification(this, opRemove) to reach component when this
    // one is freed, and the reverse. Both links go when either side dies.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

    // The owned component whose name equals name regardless of case, or nullptr.
    TComponent* FindComponent(ustring_view name) const;
    // Depth-first through owned components and theirs: the first whose
    // lower-cased name equals lowerName.
    TComponent* FindComponentDeep(ustring_view lowerName) const;

    // What contains this component besides its owner (a control's parent), for
    // the holds that keep a container of what is at work from being freed.
    virtual const TComponent* Container() const noexcept { return nullptr; }

    // The mark every call-out's Survival watches (classlib/core/components/CallOut.h): it
    // ends when the teardown begins.
    const LifeMark& Life() const noexcept { return life_; }

    // Frees the component once nothing on the stack works on it or on what it
    // owns or contains: no call-out, window procedure, modal loop or library
    // pump (classlib/core/components/ReleaseHold.h). The one way for a handler
    // to free the object that raised its event, its form or owner. Not virtual,
    // so that a component that is also a COM object keeps its interface's
    // Release.
    void Release();
    // Whether this component or one of its owners is on its way out: Release
    // has asked for it to be freed (it still stands until the queued free
    // runs) or its teardown has begun. What is on its way out stops acting:
    // code that goes on after a call-out asks this beside its Survival.
    // Controls add their containers up to the form.
    virtual bool Departing() const noexcept;

    // The teardown that must happen while the object is still whole: sets
    // csDestroying and runs Teardown once. The destructors call it too, but
    // only a call before the destructor sees every override.
    void BeforeDestruction();

protected:
    // What going away means for this class; overrides do their part and call
    // the base last. The base tells every linked component, frees the owned
    // ones and leaves the owner.
    virtual void Teardown();

    // opInsert / opRemove of a component this one owns or is linked with.
    // The default drops a free-notification link to a removed component and
    // passes the notification on to every owned component.
    virtual void Notification(TComponent* component, TOperation operation);

    // After SetName, with the name the component had; the base does nothing.
    virtual void NameChanged(const ustring& oldName) { (void)oldName; }

    void IncludeState(TComponentStateItem item) noexcept { state_.Include(item); }
    void ExcludeState(TComponentStateItem item) noexcept { state_.Exclude(item); }

private:
    void Insert(TComponent* component);
    void Remove(TComponent* component) noexcept;
    void NotifyRemoval() noexcept;

    TComponent* owner_ = nullptr; // not owned
    std::vector<TComponent*> components_; // owned
    std::vector<TComponent*> freeNotifies_; // not owned: linked both ways
    ustring name_;
    int tag_ = 0;
    TComponentState state_;
    bool tornDown_ = false;
    bool released_ = false; // a Release is on its way
    LifeMark life_;
};

// Frees a component the way its owner would: the whole teardown with every
// override in place, then the memory. Use it as the deleter of components
// held outside an owner.
struct ComponentDeleter {
    void operator()(TComponent* component) const noexcept;
};
template <class T>
using ComponentPtr = std::unique_ptr<T, ComponentDeleter>;

// Frees a component that is owned elsewhere or by nobody; nullptr is allowed.
void FreeComponent(TComponent* component) noexcept;

} // namespace cl
