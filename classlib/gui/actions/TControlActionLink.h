// The action link of a control: Caption, Hint, Enabled and Visible go into
// the control's own members; Checked and ImageIndex, which only some controls
// have, reach it as CM_ACTIONCHANGE. A click executes the action through the
// control's OnClick while the control has no handler of its own. The control
// owns its link.
#pragma once

#include "classlib/gui/actions/TActionLink.h"
#include "classlib/gui/window/Messages.h"

namespace cl {

class TControl;

// Sent to a linked control when a value it may show changed: WParam the
// TActionProperty, LParam the new value (Checked 0 or 1, the ImageIndex).
// This is the control's ActionChange.
constexpr UINT CM_ACTIONCHANGE = CM_BASE + 0x50;

enum class TActionProperty { apChecked, apImageIndex };
using enum TActionProperty;

class TControlActionLink : public TActionLink {
public:
    explicit TControlActionLink(TControl* control);
    ~TControlActionLink() override;

    TControl* Control() const noexcept { return control_; }

    void SetCaption(const ustring& value) override;
    void SetHint(const ustring& value) override;
    void SetEnabled(bool value) override;
    void SetChecked(bool value) override;
    void SetVisible(bool value) override;
    void SetImageIndex(int value) override;

protected:
    void AssignClient() override;
    void ActionGoing() override;

private:
    void InstallClick();
    void RemoveClick() noexcept;

    TControl* control_; // not owned: it owns the link
};

} // namespace cl
