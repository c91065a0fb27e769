// A page of the application menu, right of its item column: a container for
// the user's controls with a default width and the control that takes the
// focus when its item is chosen with the keyboard. The form owns it.
#pragma once

#include "skin/forms/ribbon/TbsAppMenuCustomPage.h"

namespace cl {
class TWinControl;
} // namespace cl

namespace skinforms {

class TbsAppMenuPage : public TbsAppMenuCustomPage {
    CL_CLASS(TbsAppMenuPage, TbsAppMenuCustomPage)
public:
    explicit TbsAppMenuPage(cl::TComponent* owner);

    int DefaultWidth() const noexcept { return defaultWidth_; }
    void SetDefaultWidth(int value);
    cl::TWinControl* FirstActiveControl = nullptr; // not owned

    void SetBounds(int left, int top, int width, int height) override;
    void WndProc(cl::TMessage& message) override;

protected:
    void CreateParams(cl::TCreateParams& params) override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    void EraseBackground(HDC dc);

    int defaultWidth_ = 0;
};

} // namespace skinforms
