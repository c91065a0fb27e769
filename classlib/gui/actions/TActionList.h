// TActionList: the actions of one window with their shared image list. It
// lists the actions but does not own them (their owner frees them; a freed
// action leaves its list). The image list is not owned either and is dropped
// when it goes.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/core/components/TComponent.h"

#include <functional>
#include <vector>

namespace cl {

class TBasicAction;
class TCustomAction;
class TCustomImageList;

using TActionEvent = cl::EventHandler<void(TBasicAction* action, bool& handled)>;

class TActionList : public TComponent {
    CL_CLASS(TActionList, TComponent)
public:
    explicit TActionList(TComponent* owner = nullptr);
    ~TActionList() override;

    int ActionCount() const noexcept { return static_cast<int>(actions_.size()); }
    // EListError when index is out of range.
    TCustomAction* Actions(int index) const;
    int IndexOf(const TCustomAction* action) const noexcept;
    // Same as SetActionList on the action.
    void AddAction(TCustomAction* action);
    void RemoveAction(TCustomAction* action);

    TCustomImageList* Images() const noexcept { return images_; }
    void SetImages(TCustomImageList* images);

    // The list's handlers run before the action's own; setting handled stops it.
    bool ExecuteAction(TBasicAction* action);
    bool UpdateAction(TBasicAction* action);
    // Update of every action, as before showing the window's controls.
    void UpdateActions();

    TActionEvent OnExecute{u"OnExecute"};
    TActionEvent OnUpdate{u"OnUpdate"};

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void Teardown() override;

private:
    friend class TCustomAction;
    void Attach(TCustomAction* action);
    void Detach(TCustomAction* action) noexcept;

    std::vector<TCustomAction*> actions_; // not owned
    TCustomImageList* images_ = nullptr; // not owned
};

} // namespace cl
