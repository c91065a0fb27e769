// TButtonControl: the base of the controls over the platform's BUTTON class
// (push buttons, check boxes, radio buttons). The window's BN_CLICKED is the
// one road to Click; a change of Checked from code runs Click too, unless
// ClicksDisabled is set while the change is made.
#pragma once

#include "classlib/gui/actions/TControlActionLink.h"
#include "classlib/gui/stdctrls/StdControlTypes.h"
#include "classlib/gui/window/TWinControl.h"

#include <memory>

namespace cl {

class TButtonControl : public TWinControl {
    CL_CLASS(TButtonControl, TWinControl)
public:
    explicit TButtonControl(TComponent* owner = nullptr);
    ~TButtonControl() override;

    virtual bool Checked();
    virtual void SetChecked(bool value);
    bool ClicksDisabled() const noexcept { return clicksDisabled_; }
    void SetClicksDisabled(bool value) noexcept { clicksDisabled_ = value; }
    bool WordWrap() const noexcept { return wordWrap_; }
    void SetWordWrap(bool value);
    // The linked action: its Caption, Hint, Enabled, Visible and Checked show
    // here, and a click executes it (nullptr unlinks).
    TBasicAction* Action() const noexcept;
    void SetAction(TBasicAction* action);

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    // The window reported a click (BN_CLICKED).
    virtual void ButtonClicked();
    // A linked action's Checked or ImageIndex changed (CM_ACTIONCHANGE):
    // the check follows the action without a click.
    virtual void ActionChange(TActionProperty property, LPARAM value);

private:
    std::unique_ptr<TControlActionLink> actionLink_;
    bool clicksDisabled_ = false;
    bool wordWrap_ = false;
};

} // namespace cl
