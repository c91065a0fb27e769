// The tie between an action and one client (a control or a menu item): the
// client owns its link; the link registers with the action and leaves it when
// either the link or the action goes.
#pragma once

#include "classlib/core/TPersistent.h"

namespace cl {

class TBasicAction;
class TComponent;

class TBasicActionLink {
public:
    explicit TBasicActionLink(TObject* client) : client_(client) {}
    TBasicActionLink(const TBasicActionLink&) = delete;
    TBasicActionLink& operator=(const TBasicActionLink&) = delete;
    virtual ~TBasicActionLink();

    TBasicAction* Action() const noexcept { return action_; }
    // Links to action (nullptr unlinks) and lets the client take its values.
    void SetAction(TBasicAction* action);
    TObject* Client() const noexcept { return client_; }

    // Executes the action on behalf of component (the clicked client);
    // false when there is no action or nothing ran.
    virtual bool Execute(TComponent* component = nullptr);
    virtual bool Update();

    // The action changed: push its values into the client.
    virtual void Change() {}

protected:
    // Called after the action was set (also to nullptr).
    virtual void AssignClient() {}
    virtual void ActionGoing() {}

private:
    friend class TBasicAction;
    void ActionDestroyed() noexcept;

    TObject* client_; // not owned: the client owns this link
    TBasicAction* action_ = nullptr; // not owned
};

} // namespace cl
