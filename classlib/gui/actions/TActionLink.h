// TActionLink: a link that pushes a custom action's values into its client
// one by one. Each client kind overrides the setters it has; the defaults
// ignore a value.
#pragma once

#include "classlib/gui/actions/TBasicActionLink.h"

namespace cl {

class TCustomAction;

class TActionLink : public TBasicActionLink {
public:
    using TBasicActionLink::TBasicActionLink;

    // The linked custom action, or nullptr (no action, or a basic one).
    TCustomAction* CustomAction() const;
    // Pushes every value of the action into the client.
    void Change() override;

    virtual void SetCaption(const ustring&) {}
    virtual void SetHint(const ustring&) {}
    virtual void SetEnabled(bool) {}
    virtual void SetChecked(bool) {}
    virtual void SetVisible(bool) {}
    virtual void SetImageIndex(int) {}

protected:
    void AssignClient() override { Change(); }
};

} // namespace cl
