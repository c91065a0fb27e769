// TBasicAction: a command that controls and menu items share. It runs its
// OnExecute handler when executed and lets its links (not owned; each link
// unregisters itself) know when it changes or goes away.
#pragma once

#include "classlib/core/components/TComponent.h"
#include "classlib/gui/window/TControl.h"

#include <vector>

namespace cl {

class TBasicActionLink;

class TBasicAction : public TComponent {
    CL_CLASS(TBasicAction, TComponent)
public:
    explicit TBasicAction(TComponent* owner = nullptr);
    ~TBasicAction() override;

    // Runs OnExecute; true when a handler ran.
    virtual bool Execute();
    // Runs OnUpdate; true when a handler ran.
    virtual bool Update();

    // The control or menu item whose click executes the action now (not owned;
    // valid during Execute only).
    TComponent* ActionComponent() const noexcept { return actionComponent_; }
    void SetActionComponent(TComponent* component) noexcept { actionComponent_ = component; }

    void RegisterChanges(TBasicActionLink* link);
    void UnRegisterChanges(TBasicActionLink* link) noexcept;
    int LinkCount() const noexcept { return static_cast<int>(links_.size()); }

    TNotifyEvent OnExecute{u"OnExecute"};
    TNotifyEvent OnUpdate{u"OnUpdate"};

protected:
    // Tells every link that something about the action changed.
    void Change();
    const std::vector<TBasicActionLink*>& Links() const noexcept { return links_; }
    void Teardown() override;

private:
    std::vector<TBasicActionLink*> links_; // not owned
    TComponent* actionComponent_ = nullptr; // not owned
};

} // namespace cl
